/*
 * Uploads greeting cards to a stub server inside a CloudWorld and checks what comes out on each
 * side: the form the stub received, the progress stream, the task's result, the log and the pages
 * opened in the browser. Card() builds the usual upload, ProgressSeen listens to its progress, and
 * the world steps until the task is done. The world must exist before the upload, and a
 * ProgressSeen must be made before the upload it is to follow, because it subscribes to whatever
 * stream is current at that moment.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CloudTestSupport.h"
#include "cloud/service/GreetingCardHelper.h"
#include "os/Browser.h"
#include "support/StubFaults.h"
#include "tools/stub-server/Fault.h"

using cloud_test::CloudWorld;
using cloud_test::Pattern;
using stub::Endpoint;
using stub::Fault;
using testing_support::ArmFault;
using testing_support::LogCapture;
using vexo::helper::GreetingCardHelper;

namespace {

// What one subscriber of the card's progress stream saw.
struct ProgressSeen {
    std::vector<float> values;
    bool completed = false;
    rx::Disposable sub;
    // Both callbacks hold `this`, so the object must stay at one address while the stream can
    // still call it; the tests keep it as a plain local and never copy it.
    ProgressSeen() {
        sub = GreetingCardHelper::OnProgress().Subscribe([this](float v) { values.push_back(v); }, {},
                                                         [this] { completed = true; });
    }
};

// The default record is six bytes with a zero in the middle, so audio that was handled as a C
// string would arrive cut to four. The picture is 150 * 1024 = 153600 bytes; the first test calls
// Pattern with the same arguments to get the bytes to compare with.
tasks::Task<bool> Card(std::optional<base::Bytes> record = base::Bytes{'R', 'I', 'F', 'F', 0, 1}) {
    return GreetingCardHelper::Upload("奶奶", "小明", "生日快樂", "Traditional", Pattern(150 * 1024, 3),
                                      std::move(record));
}

// The port is read from the running stub, so the expected address has to be built per world. `id`
// counts the cards that the stub took in this world: the first one is 1.
std::string CardPage(CloudWorld& w, int id) {
    return "http://127.0.0.1:" + std::to_string(w.stub.Port()) +
           "/cardshare/card.php?id=" + std::to_string(id);
}

}  // namespace

TEST(GreetingCard, SendsTheFormAndOpensTheCardsPage) {
    CloudWorld w;
    LogCapture log;
    auto upload = Card();
    ASSERT_TRUE(w.Run(upload));
    EXPECT_TRUE(upload.Result());
    EXPECT_EQ(os::Browser::OpenedUrls(), (std::vector<std::string>{CardPage(w, 1)}));
    // The whole log is compared, so an extra line or a changed order fails the test. The address
    // is logged before the outcome of the upload.
    const std::vector<std::string> lines{w.stub.CardUrl(), "[ Upload ] Done!", "[ Server ] Done!",
                                         "[ Server ] url: " + CardPage(w, 1)};
    EXPECT_EQ(log.Lines(), lines);

    auto silentCard = GreetingCardHelper::Upload("", "", "", "Simplified", Pattern(1000, 4), std::nullopt);
    ASSERT_TRUE(w.Run(silentCard));
    EXPECT_TRUE(silentCard.Result());

    const auto cards = w.stub.Cards();
    ASSERT_EQ(cards.size(), 2u);
    struct Part {
        std::string name, fileName, content;
    };
    // An empty content here means "not compared in the loop", which is how the large picture gets
    // its own check further down. The audio content needs its explicit length of 6: without it the
    // string would end at the zero byte and hold only "RIFF".
    const std::vector<Part> first{{"To_User", "", "奶奶"},
                                  {"From_User", "", "小明"},
                                  {"Count_Text", "", "生日快樂"},
                                  {"Languages", "", "Traditional"},
                                  {"Card_Img", "Jubiloam_Birthday_Img.jpg", ""},
                                  {"Card_Audio", "Jubiloam_Birthday_audio.mp3", std::string("RIFF\0\1", 6)}};
    // Parts are matched by position, so this also fixes their order in the form. The count is
    // asserted first because the loop indexes both lists.
    ASSERT_EQ(cards[0].parts.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].name);
        EXPECT_EQ(cards[0].parts[i].name, first[i].name);
        EXPECT_EQ(cards[0].parts[i].fileName, first[i].fileName);
        if (!first[i].content.empty()) {
            EXPECT_EQ(cards[0].parts[i].content, first[i].content);
        }
    }
    const auto picture = Pattern(150 * 1024, 3);
    EXPECT_EQ(cards[0].Part("Card_Img")->content, std::string(picture.begin(), picture.end()));
    // The picture and the sound travel alike: as plain bytes, no type read into their names.
    EXPECT_EQ(cards[0].Part("Card_Img")->contentType, "application/octet-stream");
    EXPECT_EQ(cards[0].Part("Card_Audio")->contentType, "application/octet-stream");
    for (const char* text : {"To_User", "From_User", "Count_Text", "Languages"})
        EXPECT_EQ(cards[0].Part(text)->contentType, "") << text;
    // Without a message there is no audio part; empty texts are sent as empty parts.
    std::vector<std::string> names;
    for (const auto& part : cards[1].parts) names.push_back(part.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"To_User", "From_User", "Count_Text", "Languages", "Card_Img"}));
    EXPECT_EQ(cards[1].Part("To_User")->content, "");
    EXPECT_EQ(cards[1].Part("Count_Text")->content, "");
    EXPECT_EQ(os::Browser::OpenedUrls().size(), 2u);
}

TEST(GreetingCard, EachUploadReportsOnItsOwnProgressStream) {
    CloudWorld w;
    ProgressSeen first;
    auto one = Card();
    ASSERT_TRUE(w.Run(one));
    EXPECT_TRUE(first.completed) << "the stream ends with its upload";
    ASSERT_FALSE(first.values.empty());
    EXPECT_EQ(first.values.front(), 0.0f);
    EXPECT_EQ(first.values.back(), 1.0f);
    // Equal neighbours are allowed: 0, 0.5, 0.5, 1 would pass, a step back would not.
    for (std::size_t i = 1; i < first.values.size(); ++i) EXPECT_GE(first.values[i], first.values[i - 1]);

    // `first` stays subscribed during the second upload, so this count would grow if both uploads
    // shared one stream.
    const auto seenByFirst = first.values.size();
    ProgressSeen second;
    EXPECT_FALSE(second.completed) << "a fresh stream for the next upload";
    auto two = Card();
    ASSERT_TRUE(w.Run(two));
    EXPECT_EQ(first.values.size(), seenByFirst) << "the first stream hears nothing of the second upload";
    EXPECT_TRUE(second.completed);
    EXPECT_EQ(second.values.back(), 1.0f);
}

TEST(GreetingCard, EveryFailureOfTheCardServerEndsTheUpload) {
    struct Case {
        const char* fault;
        std::optional<bool> result;      // nullopt: the upload raises
        std::vector<std::string> lines;  // logged after the address, in order
    };
    // Failures to get a good answer, and an answer with a nonzero numeric "err", give false.
    // Answers that lack what must be read from them raise instead. The "err 0" row gets as far as
    // the server's "Done!" because only the address is absent.
    const std::vector<Case> cases{
        {"status 500",
         false,
         {"[ Upload ] Error: HTTP/1.1 500 Internal Server Error", "[ Upload ] isHttpError: True",
          "[ Upload ] isNetworkError: False"}},
        {"reset", false, {"[ Upload ] isHttpError: False", "[ Upload ] isNetworkError: True"}},
        {"refuse",
         false,
         {"[ Upload ] Error: Couldn't connect to server", "[ Upload ] isHttpError: False",
          "[ Upload ] isNetworkError: True"}},
        {"err 1", false, {"[ Upload ] Done!", "[ Server ] Unknown Error"}},
        {"err 0", std::nullopt, {"[ Upload ] Done!", "[ Server ] Done!"}},  // no "url"
        {"err refused", std::nullopt, {"[ Upload ] Done!"}},                // "error" is not a number
        {"body malformed", std::nullopt, {"[ Upload ] Done!"}},
        {"body empty", std::nullopt, {"[ Upload ] Done!"}},
        {"delay 0.2", true, {"[ Upload ] Done!", "[ Server ] Done!"}},
        {"silent",
         false,
         {"[ Upload ] Error: the operation timed out after 300 s", "[ Upload ] isHttpError: False",
          "[ Upload ] isNetworkError: False"}},
    };
    // Each case has its own world, so neither the armed fault nor an opened page carries over; the
    // page count at the end of the loop relies on that.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        CloudWorld w;
        ArmFault(w.stub, Endpoint::Card, c.fault);
        ProgressSeen progress;
        LogCapture log;
        auto upload = Card();
        upload.Start();
        // The request must have reached the stub before time is moved on, or the timeout would not
        // be tested against a request that is really waiting.
        if (std::string(c.fault) == "silent") {
            ASSERT_TRUE(w.StepUntil([&] { return w.stub.HeldRequests() == 1; }));
            EXPECT_FALSE(upload.IsDone());
            w.StepPastTimeout();
        }
        ASSERT_TRUE(w.StepUntil([&] { return upload.IsDone(); }));
        // This asks whether an outcome is expected at all, not whether it is true: a case that
        // expects false also takes this branch.
        if (c.result) {
            ASSERT_FALSE(upload.IsFaulted());
            EXPECT_EQ(upload.Result(), *c.result);
        } else {
            EXPECT_TRUE(upload.IsFaulted()) << "the answer cannot be read";
        }
        EXPECT_TRUE(progress.completed) << "the stream is completed whatever the outcome";
        int last = 0;
        // Other lines may stand between the expected ones. An index equal to the last one passes,
        // and with `last` starting at 0 the first line only has to be present.
        for (const auto& line : c.lines) {
            const int at = log.IndexOf(line);
            EXPECT_GT(at, last - 1) << line;
            last = at;
        }
        // An empty optional equals neither true nor false, so cases that raise expect no page,
        // just like those that return false.
        EXPECT_EQ(os::Browser::OpenedUrls().size(), c.result == true ? 1u : 0u);
    }
}
