/*
 * Pins down how words are read as numbers and how arbitrary text is made fit to print, mostly
 * through tables of input and expected result. A failed row doesn't stop the rows after it, and
 * its message names the row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "app/ParseNumber.h"
#include "app/SessionLine.h"

TEST(ParseNumber, TakesOnlyAWholeWordThatSpellsANumberInRange) {
    struct Case {
        const char* word;
        // An empty optional, written `{}` in the rows, means the word must be refused.
        std::optional<double> value;
    };
    for (const Case c : {Case{"0", 0.0},         Case{"2.5", 2.5},      Case{"+3", 3.0},  Case{"1e3", 1000.0},
                         Case{"86400", 86400.0}, Case{"86400.001", {}}, Case{"-1", {}},   Case{"1e308", {}},
                         Case{"1e400", {}},      Case{"nan", {}},       Case{"-nan", {}}, Case{"inf", {}},
                         Case{"infinity", {}},   Case{"", {}},          Case{" 1", {}},   Case{"1 ", {}},
                         Case{"1s", {}},         Case{"0x10", {}},      Case{"+-1", {}},  Case{"++1", {}},
                         Case{"1,5", {}}}) {
        // Both ends of the range are allowed: 86400 is taken and 86400.001 is not. Exact
        // comparison works because the accepted values have exact doubles.
        EXPECT_EQ(app::ParseNumber<double>(c.word, 0.0, 86400.0), c.value) << "'" << c.word << "'";
    }
    struct Whole {
        const char* word;
        std::optional<int> value;
    };
    // "1e3" is refused here though the double table takes it. 2147483647 fits an int but exceeds
    // the range, while 99999999999 doesn't fit at all.
    for (const Whole c :
         {Whole{"1000000", 1000000}, Whole{"1000001", {}}, Whole{"2147483647", {}}, Whole{"99999999999", {}},
          Whole{"1e3", {}}, Whole{"1.0", {}}, Whole{"-0", 0}, Whole{"-1", {}}}) {
        EXPECT_EQ(app::ParseNumber<int>(c.word, 0, 1000000), c.value) << "'" << c.word << "'";
    }
    constexpr auto top = std::numeric_limits<std::uint64_t>::max();
    // The largest value is taken; one more must not wrap to 0, nor -1 to the largest.
    EXPECT_EQ(app::ParseNumber<std::uint64_t>("18446744073709551615", 0, top), top);
    EXPECT_EQ(app::ParseNumber<std::uint64_t>("18446744073709551616", 0, top), std::nullopt);
    EXPECT_EQ(app::ParseNumber<std::uint64_t>("-1", 0, top), std::nullopt);
}

TEST(Printable, EscapesControlsAndBadBytesAndCutsLongText) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // Exactly the default limit, which counts characters and not bytes: after 79 letters "魔" still
    // fits, but the two-character escape of a newline doesn't. The ellipsis comes on top of the
    // limit.
    const std::string eighty(80, 'a');
    const std::vector<Case> cases{
        {"Popups/Quit", "Popups/Quit"},
        {"魔法繪本", "魔法繪本"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x1b[2J\x07", "\\x1b[2J\\x07"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b", "c1 \\u009b"},                 // a C1 control, written as UTF-8
        {"bad \xff\xfe", "bad \\xff\\xfe"},            // not UTF-8
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},  // '/' in an overlong form
        {"cut \xe9\xad", "cut \\xe9\\xad"},            // a sequence cut short
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {eighty, eighty},
        {eighty + "b", eighty + "…"},
        {std::string(79, 'a') + "\n", std::string(79, 'a') + "…"},  // an escape is not split
        {std::string(79, 'a') + "魔法", std::string(79, 'a') + "魔…"},
        {std::string(100000, 'x'), std::string(80, 'x') + "…"},
    };
    for (const auto& c : cases) EXPECT_EQ(app::Printable(c.text), c.shown) << c.shown;
    EXPECT_EQ(app::Printable("abcdef", 3), "abc…");
}
