/*
 * Checks how base::TokenizePattern splits a format string into fields, literals and other
 * characters, and which strings it refuses. Tokens flattens the resulting list into one line of
 * text, so a whole split is compared as a single string and a failure prints both versions.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/FormatPattern.h"

using base::PatternToken;

namespace {

// The tokens in short: a field as its letter and count ("y4"), a literal in brackets, any other
// character in angle brackets.
std::string Tokens(std::string_view format, std::string_view specifiers) {
    std::string out;
    for (const PatternToken& t : base::TokenizePattern(format, specifiers, "Test")) {
        if (!out.empty()) out += ' ';
        switch (t.kind) {
            case PatternToken::Kind::Field:
                out += t.letter + std::to_string(t.count);
                break;
            case PatternToken::Kind::Literal:
                out += "[" + t.text + "]";
                break;
            case PatternToken::Kind::Other:
                out += std::string("<") + t.letter + ">";
                break;
        }
    }
    return out;
}

}  // namespace

TEST(FormatPattern, SplitsRunsQuotesEscapesAndLoneSpecifiers) {
    struct Case {
        const char* format;
        const char* specifiers;
        const char* tokens;
    };
    // A % takes just the next character, so "%dd" gives two fields of count 1 instead of one of
    // count 2. A letter missing from the specifier list comes back as Other rather than as an
    // error. Empty quotes still yield a token, shown as [], while an empty format yields none.
    for (const Case c : {
             Case{"yyyy'-'MM", "yM", "y4 [-] M2"},
             Case{"hh\\:mm\\:ss", "hms", "h2 [:] m2 [:] s2"},
             Case{"ddd, d", "d", "d3 <,> < > d1"},
             Case{"%d", "d", "d1"},
             Case{"%dd", "d", "d1 d1"},
             Case{"%x", "d", "<x>"},
             Case{"'it\\'s' \"a\\\"b\"", "s", "[it's] < > [a\"b]"},
             Case{"''", "d", "[]"},
             Case{"", "d", ""},
         }) {
        EXPECT_EQ(Tokens(c.format, c.specifiers), c.tokens) << c.format;
    }
}

TEST(FormatPattern, RejectsOpenQuotesTrailingEscapesAndBadPercents) {
    for (const char* format : {"'open", "\"open", "'a\\", "ss\\", "%", "%%", "%'", "%\"", "%\\"}) {
        try {
            base::TokenizePattern(format, "s", "Test");
            ADD_FAILURE() << format << " was accepted";
        } catch (const std::invalid_argument& e) {
            // The name passed as the third argument goes into the message, followed by the whole
            // format.
            EXPECT_EQ(e.what(), "invalid Test format \"" + std::string(format) + "\"");
        }
    }
}
