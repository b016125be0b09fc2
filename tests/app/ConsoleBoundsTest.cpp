/*
 * Hostile and mistaken session lines go to the console, and the tests check that each is refused
 * with a short, printable message. The first table uses numbers at or beyond the bounds and
 * watches the engine's clock to prove that no frame ran. The second sends whole sessions through
 * Console::Run and reads the error stream. The fuzz test calls the splitter and Execute directly,
 * to see which type of exception comes out.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/SessionLine.h"
#include "base/Random.h"
#include "support/AppHarness.h"

using testing_support::AppHarness;

namespace {

// Whether an error line can show `text` as it is: no control characters, valid UTF-8.
bool IsPrintable(const std::string& text) {
    // The limit is longer than the text, so nothing is cut and a difference can only come from
    // escaping.
    return app::Printable(text, text.size() + 1) == text;
}

}  // namespace

TEST(ConsoleBounds, RefusesDurationsAndCountsBeyondTheBoundBeforeRunningAFrame) {
    AppHarness app;
    app.Run("wait 1");
    struct Case {
        const char* line;
        const char* error;
    };
    // Several values sit just past a limit: 86400.5 seconds, 1000001 frames, 2147483648 for an int
    // and 18446744073709551616 for an unsigned 64-bit seed. 2147483647 frames fits an int, so it
    // needs the check of the range and not just of the parse.
    for (const Case c : {
             Case{"wait 1e308", "'1e308' is not a number of seconds from 0 to 86400"},
             Case{"wait 86400.5", "from 0 to 86400"},
             Case{"wait nan", "'nan' is not a number of seconds"},
             Case{"wait inf", "'inf' is not a number of seconds"},
             Case{"wait -0.5", "'-0.5' is not a number of seconds"},
             Case{"until-log X 1e6", "'1e6' is not a number of seconds from 0 to 86400"},
             Case{"until-log X -inf", "'-inf' is not a number of seconds"},
             Case{"frames 2147483647", "'2147483647' is not a whole number of frames from 0 to 1000000"},
             Case{"frames 1000001", "from 0 to 1000000"},
             Case{"frames 99999999999999999999", "is not a whole number of frames"},
             Case{"frames -1", "'-1' is not a whole number of frames"},
             Case{"hold Popups 1e308", "'1e308' is not a number of seconds"},
             Case{"mic blow 1e308", "'1e308' is not a number of seconds"},
             Case{"mic tone nan -6", "'nan' is not a frequency in Hz"},
             Case{"mic tone 440 nan", "'nan' is not a level in dBFS from -200 to 0"},
             Case{"mic tone 440 -inf", "'-inf' is not a level in dBFS"},
             Case{"clock advance 1e308", "'1e308' is not a number of seconds"},
             Case{"clock advance nan", "'nan' is not a number of seconds"},
             Case{"touch down -1 5 5", "'-1' is not a touch id"},
             Case{"prefs int K 2147483648", "'2147483648' is not a whole number"},
             Case{"seed -1", "'-1' is not a seed"},
             Case{"seed 18446744073709551616", "is not a seed"},
             Case{"tree Splash/Canvas[99999999999]", "'Canvas[99999999999]' is not a name or name[n]"},
         }) {
        // Taken anew for each line, so a line that lets time pass is reported by itself and does
        // not fail the ones after it.
        const double before = app.Engine().GetTime().unscaledTime();
        const long frames = app.Engine().GetTime().frameCount();
        try {
            app.Run(c.line);
            ADD_FAILURE() << c.line << " ran";
        } catch (const app::SessionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.line << ": " << e.what();
        }
        // Exact comparison of doubles is right here: without a frame the value is the same one.
        // The frame count also catches a frame that took no time.
        EXPECT_EQ(app.Engine().GetTime().unscaledTime(), before) << c.line;
        EXPECT_EQ(app.Engine().GetTime().frameCount(), frames) << c.line;
    }
    // The refused `prefs int K` line must not have stored a wrapped or clipped number.
    EXPECT_FALSE(app.Engine().Prefs().HasKey("K"));
}

TEST(ConsoleBounds, ErrorLinesShowInputEscapedAndCut) {
    AppHarness app;
    const std::string longWord(5000, 'x');
    struct Case {
        std::string line;
        std::string error;
    };
    // The left side holds real control bytes, the right side their escapes spelled out as visible
    // text. Tab and carriage return have short forms, other bytes appear as \x and two digits. Of
    // the 5000 letters, 80 and an ellipsis remain.
    for (const Case& c : std::vector<Case>{
             {"fly\x1b[2J\x07", "unknown command 'fly\\x1b[2J\\x07'"},
             {"tap \"Splash/\t\xff\"", "no live object at 'Splash/\\t\\xff'"},
             {"wait " + longWord, "'" + std::string(80, 'x') + "…' is not a number of seconds"},
             {"until-log \"\x1b]0;title\x07\" 0", "no log line containing \"\\x1b]0;title\\x07\" within 0 s"},
             {"mic file \"/no/such\r.wav\"", "'/no/such\\r.wav' is not a readable"},
         }) {
        std::istringstream session("wait 1\n" + c.line + "\nwait 1\n");
        std::ostringstream out, err;
        app::Console console(app.Host(), out, err);
        EXPECT_EQ(console.Run(session), 1) << c.error;
        const std::string line = err.str();
        // rfind from position 0 matches only at the start, so nothing may be printed before the
        // error.
        EXPECT_EQ(line.rfind("vexo: session line 2: " + c.error, 0), 0u) << line;
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\n');
        // Only the last newline is taken off. Another one inside would be a control character, so
        // this also proves that a single line was written.
        EXPECT_TRUE(IsPrintable(line.substr(0, line.size() - 1))) << line;
        EXPECT_LT(line.size(), 400u);
    }
}

// Lines made of the words a careless or hostile session writes: every one is rejected with a
// SessionError (or the splitter's unterminated quote) whose message is printable and short, or
// it runs briefly (until-log's 30 s at most); none throws anything else or runs longer.
TEST(ConsoleBounds, TwoThousandFuzzedLinesAreRejectedCleanly) {
    AppHarness app;
    app.Run("wait 1");
    std::ostringstream out, err;
    app::Console console(app.Host(), out, err);
    // Rows whose free-text arguments any word satisfies are left out: they store or write what
    // they are given.
    std::vector<std::string> verbs;
    // The verbs come from the console's own table, so a verb added there is fuzzed without a
    // change here.
    for (const auto& row : console.Verbs().Rows())
        if (row.name != "prefs set" && row.name != "prefs delete" && row.name != "screenshot" &&
            row.name != "scene")
            verbs.push_back(row.name);
    // Misspelt and wrongly cased verbs, first halves of two-word ones such as "prefs", a comment
    // sign, an open quote and nothing at all.
    for (const char* wrong : {"wai", "WAIT", "mic", "os", "prefs", "clock", "ar", "#", "\"", ""})
        verbs.push_back(wrong);
    // Besides numbers at the edges there are broken bytes: \xc0\xaf is an overlong form of "/",
    // and \xc2\x9b is valid UTF-8 for a control character. The zero byte needs its explicit
    // length, or the string would be empty.
    const std::vector<std::string> words{"nan",
                                         "-nan",
                                         "inf",
                                         "-inf",
                                         "infinity",
                                         "1e308",
                                         "-1e308",
                                         "1e-400",
                                         "86401",
                                         "1000001",
                                         "2147483647",
                                         "2147483648",
                                         "-2147483649",
                                         "18446744073709551616",
                                         "-1",
                                         "-0.5",
                                         "0x10",
                                         "1e",
                                         "--1",
                                         "++1",
                                         "1,5",
                                         "١٢",
                                         "",
                                         " ",
                                         "\"",
                                         "\\",
                                         "#",
                                         "\x1b[2J",
                                         "\x07",
                                         std::string("\0", 1),
                                         "\xff\xfe",
                                         "\xc0\xaf",
                                         "\xc2\x9b",
                                         std::string(5000, 'x'),
                                         "魔法繪本",
                                         "Popups/../x",
                                         "Popups/Quit[99999999999]",
                                         "x[-1]",
                                         "[0]",
                                         "/",
                                         "//",
                                         "Popups",
                                         "Start",
                                         "0",
                                         "1",
                                         "0.25",
                                         "on",
                                         "back",
                                         "down",
                                         "camera",
                                         "set",
                                         "tone",
                                         "2027-13-40T99:00:00",
                                         "/dev/null",
                                         "/no/such.wav"};
    // The fixed seed makes each run try the same lines, so a failure can be repeated.
    base::Random random(20240607);
    auto pick = [&](const std::vector<std::string>& from) -> const std::string& {
        // Relies on Range leaving out its upper bound; from.size() itself would be past the end.
        return from[static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())))];
    };
    int rejected = 0;
    for (int i = 0; i < 2000; ++i) {
        std::string line;
        // A quarter of the lines, 500, are up to 119 random bytes. The other 1500 are a verb with
        // at most five words.
        if (i % 4 == 0) {
            // Bytes of any kind, quotes and comments among them.
            const int length = random.Range(0, 120);
            for (int k = 0; k < length; ++k) line += static_cast<char>(random.Range(0, 256));
        } else {
            line = pick(verbs);
            for (int n = random.Range(0, 6); n > 0; --n) {
                const std::string& w = pick(words);
                // About one word in three is quoted. Only so can an empty word or a space reach a
                // verb as an argument, and a word that is itself a quote then leaves one open.
                const bool quote = random.Range(0, 3) == 0;
                line += " " + (quote ? "\"" + w + "\"" : w);
            }
        }
        const double before = app.Engine().GetTime().unscaledTime();
        std::string error;
        try {
            // Run would turn the exception into an error line, so it is bypassed to let the type
            // be checked.
            console.Execute(app::SplitSessionLine(line));
        } catch (const app::SessionError& e) {
            error = e.what();
        } catch (const std::invalid_argument& e) {
            error = e.what();
            // Standard number parsers such as std::stod throw invalid_argument too. Comparing the
            // whole text keeps one that slips through from passing as the splitter's error.
            EXPECT_EQ(error, "unterminated quote") << app::Printable(line);
        } catch (const std::exception& e) {
            ADD_FAILURE() << app::Printable(line) << " threw " << app::Printable(e.what());
            // Such a line is already a failure; it is neither counted as rejected nor checked for
            // time.
            continue;
        }
        if (!error.empty()) {
            ++rejected;
            EXPECT_TRUE(IsPrintable(error)) << app::Printable(line) << ": " << app::Printable(error);
            EXPECT_LT(error.size(), 400u) << app::Printable(line);
        }
        // Checked for refused lines as well as for those that ran; the 0.1 leaves some room above
        // until-log's 30 s.
        EXPECT_LE(app.Engine().GetTime().unscaledTime() - before, 30.1) << app::Printable(line);
    }
    // At most 199 of the 2000 lines may run without an error. Without this the test could pass
    // with hardly any message checked.
    EXPECT_GT(rejected, 1800);
}
