/*
 * Checks how a verb table picks a row from the words of a line, how it words a refusal, and what
 * the console's help and the host options tell the user. The table tests use a fixture whose
 * handlers append the arguments they received to a list, so the list shows which row ran and with
 * what. The remaining tests execute help on a console built over the app harness, or call the
 * option parser directly.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/HostOptions.h"
#include "app/SessionLine.h"
#include "app/VerbTable.h"
#include "support/AppHarness.h"

using testing_support::AppHarness;

namespace {

// A table as a later module extends it: a verb with sub-verbs of their own arguments, a plain
// verb with an optional argument.
struct Recorded {
    std::vector<std::string> calls;
    app::VerbTable table;
    // The handlers capture this, so a Recorded has to stay where it was built: handlers copied
    // elsewhere would still append to the calls of the first object.
    Recorded() {
        auto record = [this](std::string name) {
            return [this, name](const app::VerbArgs& a) {
                std::string call = name;
                for (std::size_t i = 0; i < a.Size(); ++i) call += "," + a.Text(i);
                calls.push_back(call);
            };
        };
        // The two numbers bound the count of arguments after the verb's own words: "ar place"
        // alone has none and is refused, "ar place Cake distance 2" has three and runs.
        table.Add({"ar place", "TARGET [distance D]", "places a target", 1, 3, record("place")});
        table.Add({"ar remove", "TARGET", "removes a target", 1, 1, record("remove")});
        table.Add({"ar", "", "lists the targets", 0, 0, record("ar")});
        table.Add({"server", "up|down", "starts or stops the servers", 1, 1, [this](const app::VerbArgs& a) {
                       // Choice gives the position of the word in the list, so "up" is 0 and
                       // "down" is 1. Any other word ends in the usage error, as "server sideways"
                       // shows below, and records nothing.
                       calls.push_back(a.Choice(0, {"up", "down"}) == 0 ? "up" : "down");
                   }});
    }
    // Gives the refusal's text, or "(ran)" so that a line accepted by mistake fails the
    // comparison. Exceptions of other types pass through to the test.
    std::string Fails(const std::string& line) {
        try {
            table.Run(app::SplitSessionLine(line));
        } catch (const app::SessionError& e) {
            return e.what();
        }
        return "(ran)";
    }
};

}  // namespace

TEST(VerbTable, FindsSubVerbsFirstAndNamesTheUsageThatFits) {
    Recorded r;
    r.table.Run({"ar", "place", "Cake", "distance", "2"});
    r.table.Run({"ar", "remove", "Cake"});
    r.table.Run({"ar"});
    r.table.Run({"server", "down"});
    EXPECT_EQ(r.calls, (std::vector<std::string>{"place,Cake,distance,2", "remove,Cake", "ar", "down"}));

    struct Case {
        const char* line;
        const char* error;
    };
    // An unknown sub-verb lists the usages of all "ar" rows in the order they were added. The
    // quoted "ar place" is one word, so it does not match the row of two words. The comparison
    // needs the expected text at position 0 but lets more text follow.
    for (const Case c : {
             Case{"ar place", "usage: ar place TARGET [distance D]"},
             Case{"ar remove A B", "usage: ar remove TARGET"},
             Case{"ar paint Cake", "usage: ar place TARGET [distance D] | ar remove TARGET | ar"},
             Case{"server sideways", "usage: server up|down"},
             Case{"\"ar place\" Cake", "unknown command 'ar place'"},
             Case{"fly", "unknown command 'fly'"},
         })
        EXPECT_EQ(r.Fails(c.line).rfind(c.error, 0), 0u) << c.line << ": " << r.Fails(c.line);
    EXPECT_EQ(r.calls.size(), 4u) << "a refused command runs nothing";
}

TEST(VerbTable, RefusesARowAddedTwiceOrMalformed) {
    Recorded r;
    auto none = [](const app::VerbArgs&) {};
    // The fixture already holds "ar remove"; the name alone makes this a duplicate, although usage
    // and summary differ.
    EXPECT_THROW(r.table.Add({"ar remove", "X", "again", 1, 1, none}), std::logic_error);
    EXPECT_THROW(r.table.Add({"bad", "", "counts upside down", 2, 1, none}), std::logic_error);
    EXPECT_THROW(r.table.Add({"idle", "", "no handler", 0, 0, nullptr}), std::logic_error);
}

TEST(VerbTable, HelpListsEveryVerbOfTheConsoleWithItsUsageAndTheBounds) {
    AppHarness app;
    std::ostringstream out, err;
    app::Console console(app.Host(), out, err);
    console.Execute({"help"});
    const std::string help = out.str();
    // Without this floor an empty table would pass, because the loop below would check nothing.
    ASSERT_GE(console.Verbs().Rows().size(), 30u);
    for (const auto& row : console.Verbs().Rows()) {
        // The line break and indent tie the usage to the start of a help line, and the space or
        // line break after it marks its end. A short usage such as "ar" is therefore not satisfied
        // by "ar remove TARGET".
        const std::string line = "\n  " + row.Usage();
        EXPECT_TRUE(help.find(line + " ") != std::string::npos || help.find(line + "\n") != std::string::npos)
            << row.Usage();
        EXPECT_FALSE(row.summary.empty()) << row.name;
    }
    for (const char* usage :
         {"wait SECONDS", "until-log TEXT [SECONDS]", "mic tone HZ DBFS", "prefs set KEY TEXT",
          "os grant camera|microphone|gallery-read|gallery-write", "seed N", "help"})
        EXPECT_NE(help.find(usage), std::string::npos) << usage;
    EXPECT_NE(help.find("86400"), std::string::npos);
    EXPECT_NE(help.find("1000000"), std::string::npos);
}

TEST(HostOptions, UsagePointsToHelpAndListsTheSeed) {
    const std::string usage = app::HostUsage();
    EXPECT_NE(usage.find("[--seed N]"), std::string::npos);
    EXPECT_NE(usage.find("help"), std::string::npos);
    // This is the largest unsigned 64-bit value; one more is among the refused texts below.
    EXPECT_EQ(app::ParseHostOptions({"--seed", "18446744073709551615"}, "/a").seed.value_or(0),
              18446744073709551615u);
    EXPECT_FALSE(app::ParseHostOptions({}, "/a").seed.has_value());
    for (const char* bad : {"-1", "1.5", "x", "18446744073709551616", ""})
        EXPECT_THROW(app::ParseHostOptions({"--seed", bad}, "/a"), std::invalid_argument) << bad;
}
