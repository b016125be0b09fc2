#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/StartedStub.h"
#include "tools/stub-server/Fault.h"
#include "tools/stub-server/ServerVerb.h"
#include "tools/stub-server/StubServer.h"

using stub::Endpoint;
using stub::Fault;
using stub::ParseFault;

namespace {

// Splits on runs of whitespace, so an empty line gives no words and no word can contain a space.
// An argument with spaces has to be passed as a ready list instead.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

TEST(FaultWords, EveryModeOnEveryEndpointReadsBackAsItWasWritten) {
    // Each entry is in the exact spelling ToString gives back, since the test compares text:
    // "delay 0.25" must not return as "delay 0.250000".
    const std::vector<std::string> modes{
        "status 503", "status 401 nth 2", "body malformed", "body empty nth 1", "err 7", "err 0",
        "delay 0.25", "delay 2 nth 3",    "silent",         "silent nth 4",     "reset", "reset nth 1"};
    for (const Endpoint endpoint : stub::kEndpoints) {
        for (const auto& mode : modes) {
            const std::string line = std::string(stub::EndpointName(endpoint)) + " " + mode;
            SCOPED_TRACE(line);
            const auto rule = ParseFault(Words(line));
            ASSERT_TRUE(rule) << rule.Error();
            EXPECT_EQ(rule.Value().endpoint, endpoint);
            EXPECT_EQ(rule.Value().fault.ToString(), mode);
        }
    }
    // The round trip alone would miss a value that is parsed wrongly and printed wrongly in the
    // same way, so the parsed fields are checked here too.
    const auto delay = ParseFault(Words("updateFile delay 1.5 nth 2"));
    ASSERT_TRUE(delay);
    EXPECT_EQ(delay.Value().fault.mode, Fault::Mode::Delay);
    EXPECT_DOUBLE_EQ(delay.Value().fault.seconds, 1.5);
    EXPECT_EQ(delay.Value().fault.nth, 2);
    // The list is written out because Words would split the text into three words.
    const auto err = ParseFault({"getUser", "err", "no such user"});
    ASSERT_TRUE(err);
    EXPECT_EQ(err.Value().fault.text, "no such user") << "a quoted word stays one";
}

TEST(FaultWords, WrongWordsAreRefusedWithTheReason) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The cases go from no words at all, through endpoint names (which are case-sensitive) and
    // values outside their range or form, to the optional nth count. "1e3" is refused although it
    // is a number, and so is a word left over after a complete fault.
    for (const Case c :
         {Case{"", "expected: server fault ENDPOINT"}, Case{"token", "expected: server fault"},
          Case{"login status 500", "unknown endpoint \"login\" (one of token, autoLogin,"},
          Case{"Token status 500", "unknown endpoint \"Token\""},
          Case{"token status", "status needs an HTTP status from 100 to 599"},
          Case{"token status 99", "status needs an HTTP status from 100 to 599, not \"99\""},
          Case{"token status 5x0", "not \"5x0\""}, Case{"token body", "body is followed by"},
          Case{"token body broken", "not \"broken\""}, Case{"token err", "err needs the text"},
          Case{"token delay", "delay needs seconds"}, Case{"token delay -1", "not \"-1\""},
          Case{"token delay 4000", "not \"4000\""}, Case{"token delay 1e3", "not \"1e3\""},
          Case{"token hang", "unknown fault \"hang\""}, Case{"token silent 3", "unexpected \"3\""},
          Case{"token reset nth", "nth needs a count from 1"},
          Case{"token reset nth 0", "nth needs a count from 1, not \"0\""},
          Case{"token reset nth 2 3", "nth needs a count from 1"}}) {
        SCOPED_TRACE(c.line);
        const auto rule = ParseFault(Words(c.line));
        ASSERT_FALSE(rule);
        EXPECT_NE(rule.Error().find(c.error), std::string::npos) << rule.Error();
    }
}

TEST(ServerVerb, RunsTheConsoleWordsAgainstTheStandIn) {
    // The verbs below share this one server and build on each other, so their order matters: clear
    // is checked against both the fault and the refusal set before it.
    testing_support::StartedStub server(stub::StubServer::Options{{}, 1024});
    std::ostringstream out;
    EXPECT_EQ(stub::RunServerVerb(server, Words("fault card status 502 nth 2"), out), "");
    // This is an ASSERT because at() on the next line would throw if the fault were absent.
    ASSERT_EQ(server.Faults().count(Endpoint::Card), 1u);
    EXPECT_EQ(server.Faults().at(Endpoint::Card).ToString(), "status 502 nth 2");
    EXPECT_EQ(stub::RunServerVerb(server, Words("refuse"), out), "");
    EXPECT_TRUE(server.Refusing());
    EXPECT_EQ(stub::RunServerVerb(server, Words("clear"), out), "");
    EXPECT_FALSE(server.Refusing());
    EXPECT_TRUE(server.Faults().empty());
    EXPECT_EQ(stub::RunServerVerb(server, Words("account kid pw"), out), "");
    EXPECT_EQ(stub::RunServerVerb(server, Words("files"), out), "");
    // The stream has collected from all the commands so far, so this also shows that the
    // successful ones before files printed nothing.
    EXPECT_EQ(out.str(), "") << "nothing stored yet";

    for (const auto& [line, error] : std::vector<std::pair<std::string, std::string>>{
             {"", "expected: server account"},
             {"account kid", "expected: server account NAME PASSWORD"},
             {"fault card", "expected: server fault"},
             {"files all", "server files takes no arguments"},
             {"restart", "unknown server command \"restart\""}}) {
        SCOPED_TRACE(line);
        const std::string got = stub::RunServerVerb(server, Words(line), out);
        EXPECT_NE(got.find(error), std::string::npos) << got;
    }
    EXPECT_EQ(stub::FormatStoredFile({"work-0001/page-2.jpg", 3, "abc123"}), "work-0001/page-2.jpg 3 abc123");
}
