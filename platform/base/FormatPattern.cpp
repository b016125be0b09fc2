/*
 * Scans a pattern once from left to right, turning each piece into a token and throwing at the
 * first malformed one. The caller supplies the specifier letters, so no date or time meaning is
 * known here. Run lengths are not limited, and unrecognised characters come back as Other tokens;
 * accepting or refusing both is left to the caller.
 */
#include "base/FormatPattern.h"

#include <stdexcept>

#include <fmt/format.h>

namespace base {

void BadFormat(std::string_view typeName, std::string_view format) {
    throw std::invalid_argument(fmt::format("invalid {} format \"{}\"", typeName, format));
}

std::vector<PatternToken> TokenizePattern(std::string_view format, std::string_view specifiers,
                                          std::string_view typeName) {
    const auto isSpecifier = [specifiers](char c) { return specifiers.find(c) != std::string_view::npos; };
    std::vector<PatternToken> tokens;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            std::string text;
            std::size_t j = i + 1;
            while (j < format.size() && format[j] != c) {
                // Steps over the backslash so that the line below copies the next character even
                // when it is the closing quote: 'a\'b' gives a'b. A backslash at the very end
                // leaves j at the size, which the check after the loop reports.
                if (format[j] == '\\' && ++j >= format.size()) break;
                text += format[j++];
            }
            if (j >= format.size()) BadFormat(typeName, format);
            tokens.push_back({PatternToken::Kind::Literal, 0, 0, std::move(text)});
            i = j + 1;
        } else if (c == '\\') {
            if (i + 1 >= format.size()) BadFormat(typeName, format);
            tokens.push_back({PatternToken::Kind::Literal, 0, 0, std::string(1, format[i + 1])});
            i += 2;
        } else if (c == '%') {
            // The next character alone, as a pattern of its own: a quote or a backslash would be
            // left open there, and a second % is not a specifier.
            if (i + 1 >= format.size()) BadFormat(typeName, format);
            const char next = format[i + 1];
            if (next == '%' || next == '\'' || next == '"' || next == '\\') BadFormat(typeName, format);
            // Takes one letter only, so "%dd" yields two d fields of count 1, not one of count 2.
            if (isSpecifier(next)) {
                tokens.push_back({PatternToken::Kind::Field, next, 1, {}});
            } else {
                tokens.push_back({PatternToken::Kind::Other, next, 0, {}});
            }
            i += 2;
        } else if (isSpecifier(c)) {
            // For "hhmm" the run from 0 stops at end = 2, giving h twice; the next pass starts at
            // the first m.
            std::size_t end = i + 1;
            while (end < format.size() && format[end] == c) ++end;
            tokens.push_back({PatternToken::Kind::Field, c, static_cast<int>(end - i), {}});
            i = end;
        } else {
            tokens.push_back({PatternToken::Kind::Other, c, 0, {}});
            ++i;
        }
    }
    return tokens;
}

}  // namespace base
