#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

// One piece of a custom date or time format pattern.
struct PatternToken {
    enum class Kind {
        Field,    // a specifier: `letter` repeated `count` times (once for %x)
        Literal,  // text to copy as it is: quoted text, or the character after a backslash
        Other,    // `letter`, a character that is neither a specifier nor escaped
    };
    Kind kind = Kind::Other;
    char letter = 0;
    int count = 0;
    std::string text;

    friend bool operator==(const PatternToken&, const PatternToken&) = default;
};

// Splits a custom format pattern into tokens, left to right:
// - a run of one of the `specifiers` letters is one field ("yyyy" is y four times);
// - 'quoted' or "quoted" text is a literal; a backslash inside takes the next character as it is;
// - \x is the literal x;
// - %x is x alone: a field of one when x is a specifier ("%d" is d once, not the standard "d");
// - any other character is an Other token, which each format decides on.
// An unclosed quote, a backslash at the end, and a % at the end or before %, a quote or a
// backslash throw std::invalid_argument (BadFormat).
std::vector<PatternToken> TokenizePattern(std::string_view format, std::string_view specifiers,
                                          std::string_view typeName);

// Throws std::invalid_argument: invalid <typeName> format "<format>".
[[noreturn]] void BadFormat(std::string_view typeName, std::string_view format);

}  // namespace base
