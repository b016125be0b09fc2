/*
 * Drives the greeting card form and its preview as a user would, by taps, typed text and scene
 * time, then compares the card model, the widgets, the popups and the stub server's received cards
 * with what is expected. The helpers at the top work on a PicturesScene whose card is already
 * open: StartRecording leaves a recording running, Record leaves a finished message, and Upload
 * follows an upload to its end. Most tests need a message first, so they switch on the microphone
 * tone before recording. Popups are compared by their localization terms, not by the text shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PicturesTestScene.h"
#include "cloud/service/CloudService.h"
#include "codec/Wav.h"
#include "l10n/LocalizationManager.h"
#include "l10n/LocalizationParamsManager.h"
#include "media/helper/RecordHelper.h"
#include "support/LogCapture.h"
#include "support/StubFaults.h"
#include "tools/stub-server/Fault.h"
#include "tools/stub-server/StubServer.h"
#include "ui/GameEventMessage.h"
#include "ui/InputField.h"
#include "ui/SoundManager.h"
#include "ui/UIButton.h"
#include "ui/UIPopup.h"

using namespace pictures_test;
using testing_support::ArmFault;

namespace {

const std::string kRecordButton = std::string(kCard) + "/RecordButton";
const std::string kPlayButton = std::string(kCard) + "/PlayButton";

// Accepts the path of either kind of control: a UIButton is looked for first, and a path without
// one is read as an InputField. This lets the locking checks run over buttons and inputs in one
// list.
bool Interactable(PicturesScene& s, const std::string& path) {
    if (auto* button = Find(s.app, path).GetComponent<ui::UIButton>()) return button->Interactable();
    return Get<ui::InputField>(s.app, path).Interactable();
}

// The seconds of the card's message, from its WAV data; nullopt without a message.
std::optional<double> MessageSeconds(PicturesScene& s) {
    const auto wav = s.Card().GetRecordData();
    if (!wav) return std::nullopt;
    const auto pcm = codec::DecodeWav(*wav);
    // Data that exists but can't be decoded gives -1, so it stays distinct from "no message" and
    // fails the comparison with an expected length.
    if (!pcm || pcm->channels <= 0) return -1.0;
    // The samples of all channels are counted together, so dividing by the channels gives frames
    // and by the frequency seconds: 32000 samples in 2 channels at 16000 Hz are 1 second.
    return static_cast<double>(pcm->samples.size()) / pcm->channels / pcm->frequency;
}

// The display is shown and hidden by its scale: the tests expect 1 while recording and 0
// afterwards. Reading x alone is enough for that.
float TimeDisplayScale(PicturesScene& s) {
    return Find(s.app, std::string(kCard) + "/TimeDisplay").GetTransform().LocalScale().x;
}

// The record button, the question (whose term is returned), its yes and the 3-2-1 popup until
// the recording runs.
std::string StartRecording(PicturesScene& s) {
    // The term has to be read between the two taps, because the question popup is answered by the
    // second one.
    s.Tap(kRecordButton);
    s.app.Run("frames 1");
    const std::string term = s.PopupTerm("DialogRecordTwo");
    s.Tap("Popups/DialogRecordTwo/Buttons/Yes");
    // The wait is bounded and its result isn't checked here, so a caller that depends on a running
    // recording must check Recording itself.
    s.app.Engine().StepUntil([&s] { return s.Card().Recording().Value(); }, 600);
    return term;
}

// Leaves a message of about the given seconds: the same button that starts a recording stops it on
// the second tap. The seconds should stay below the 10 of the countdown, or the recording ends by
// itself and the tap starts a new question.
void Record(PicturesScene& s, double seconds) {
    StartRecording(s);
    s.Wait(seconds);
    s.Tap(kRecordButton);
    s.app.Run("frames 1");
}

}  // namespace

TEST(GreetingCard, ARecordingCountsDownLocksTheFormAndKeepsWhatWasRecorded) {
    struct Case {
        const char* name;
        const char* question;  // the term the record button asks with
        double stopAfter;      // a second tap after this many seconds; 0: let it run out
        double seconds;        // the message kept
        int countdown;         // what Countdown keeps afterwards
    };
    // The order matters: both cases share one scene, so the second finds the first one's message
    // and is asked whether to record over it. Stopped after 4 of 10 seconds, the countdown stays
    // at 6; run out, it stays at 0.
    const std::vector<Case> cases{
        {"stopped after 4 s", "popup/message/ready-record-10", 4, 4.0, 6},
        {"run out, over the first", "popup/message/cover-record", 0, 10.0, 0},
    };
    PicturesScene s;
    s.OpenCard();
    s.app.Run("mic tone 440 -12");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StartRecording(s), c.question);
        ASSERT_TRUE(s.Card().Recording().Value());
        EXPECT_EQ(s.Card().Countdown().Value(), 10);
        s.Wait(0.5);
        // Only the record button is usable while recording; the seconds left show.
        for (const char* part : {"CloseButton", "PlayButton", "PreviewButton", "UploadButton", "FromInput",
                                 "ToInput", "ContentInput"})
            EXPECT_FALSE(Interactable(s, std::string(kCard) + "/" + part)) << part;
        EXPECT_TRUE(Interactable(s, kRecordButton));
        EXPECT_FLOAT_EQ(TimeDisplayScale(s), 1.0f);
        if (c.stopAfter > 0) {
            // Half a second has already passed for the locking checks, so 3.5 more make the 4
            // seconds of the case.
            s.Wait(c.stopAfter - 0.5);
            s.Tap(kRecordButton);
            s.app.Run("frames 1");
        } else {
            // With the half second above this makes 11.5 seconds, well past the 10 second limit,
            // so the recording must have ended without a tap.
            s.Wait(11);
        }
        EXPECT_FALSE(s.Card().Recording().Value());
        EXPECT_EQ(s.Card().Countdown().Value(), c.countdown);
        EXPECT_EQ(Get<ui::Text>(s.app, std::string(kCard) + "/TimeDisplay/Time").GetText(),
                  std::to_string(c.countdown));
        // The length is taken from the WAV data itself, so it shows that the message was cut where
        // the recording stopped, and in the second case that the 4 second message was replaced.
        const auto seconds = MessageSeconds(s);
        ASSERT_TRUE(seconds);
        EXPECT_NEAR(*seconds, c.seconds, 0.1);
        s.Wait(0.5);
        for (const char* part : {"CloseButton", "PlayButton", "RecordButton", "UploadButton", "FromInput"})
            EXPECT_TRUE(Interactable(s, std::string(kCard) + "/" + part)) << part;
        EXPECT_FLOAT_EQ(TimeDisplayScale(s), 0.0f);
        EXPECT_EQ(vexo::helper::RecordHelper::LengthSec(), 10) << "left at the card's length";
    }
}

TEST(GreetingCard, AMessagePlaybackRestartedAtOnceRunsItsFullLength) {
    struct Case {
        const char* name;
        std::string button;
        bool preview;
    };
    const std::vector<Case> cases{
        {"card form", kPlayButton, false},
        {"card preview", std::string(kCardPreview) + "/RecordButton", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so that neither a playing message nor an open preview carries
        // over to the next.
        PicturesScene s;
        s.OpenCard();
        s.app.Run("mic tone 440 -12");
        Record(s, 3);
        const auto seconds = MessageSeconds(s);
        ASSERT_TRUE(seconds);
        if (c.preview) {
            s.Tap(std::string(kCard) + "/PreviewButton");
            s.Wait(0.5);
            ASSERT_TRUE(s.Visible(kCardPreview));
        }
        auto& model = s.Card();
        // The form and the preview have separate playing flags; the steps below are the same for
        // both and read the one that belongs to the tapped button.
        auto& flag = c.preview ? model.ReviewRecordPlaying() : model.Playing();
        s.Tap(c.button);
        EXPECT_TRUE(flag.Value());
        if (!c.preview) {
            EXPECT_FALSE(Interactable(s, std::string(kCard) + "/CloseButton"));
        }
        s.Wait(1);
        s.Tap(c.button);
        EXPECT_FALSE(flag.Value());
        s.Tap(c.button);
        EXPECT_TRUE(flag.Value());
        // Past the end of the first playback: the second goes on.
        s.Wait(*seconds - 0.5);
        // Guards against the first playback's end stopping the second. With a 3 second message the
        // restart comes at 1 s and this check at 3.5 s: the first would have ended at 3 s, while
        // the second has run only 2.5 s.
        EXPECT_TRUE(flag.Value());
        // Brings the second playback to 0.2 seconds past its length, so its flag must have dropped
        // without another tap.
        s.Wait(0.7);
        EXPECT_FALSE(flag.Value()) << "ends by itself after the clip's length";
        EXPECT_TRUE(Interactable(s, std::string(kCard) + "/CloseButton"));
    }
}

TEST(GreetingCard, ClosingTheCardDiscardsTheMessageAndTheTexts) {
    PicturesScene s;
    s.OpenCard();
    s.app.Run("type " + std::string(kCard) + "/FromInput 小明");
    s.app.Run("type " + std::string(kCard) + "/ToInput 奶奶");
    EXPECT_EQ(s.Card().From().Value(), "小明");
    // The preview's text is already filled in while the preview is still closed.
    EXPECT_EQ(Get<ui::Text>(s.app, std::string(kCardPreview) + "/ToText").GetText(), "奶奶");
    s.app.Run("mic tone 440 -12");
    Record(s, 1);
    ASSERT_TRUE(s.Card().HadRecord());
    // Signals from opening and recording are dropped, so the exact comparison below covers the
    // close alone.
    s.signals->fired.clear();
    s.Tap(std::string(kCard) + "/CloseButton");
    s.Wait(1);
    EXPECT_EQ(s.signals->fired, std::vector<std::string>{"CloseGreetingCard"});
    EXPECT_TRUE(s.Hidden(kCard));
    EXPECT_FALSE(s.Card().HadRecord());
    EXPECT_EQ(s.Card().From().Value(), "");
    EXPECT_EQ(s.Card().To().Value(), "");

    // A new card: play asks for a recording first, and so does the preview's message button.
    s.OpenCard();
    s.Tap(kPlayButton);
    s.app.Run("frames 1");
    EXPECT_FALSE(s.Card().Playing().Value());
    ASSERT_EQ(s.app.PopupCount("DialogRecordOne"), 1);
    EXPECT_EQ(s.PopupTerm("DialogRecordOne"), "popup/message/record-first");
    s.Tap("Popups/DialogRecordOne/Buttons/Ok");
    // Gives the answered popup time to go away, since the same popup is counted again further
    // down.
    s.Wait(1);
    s.Tap(std::string(kCard) + "/PreviewButton");
    s.Wait(0.5);
    // Cleared after the preview has opened, so that only the signal of its message button is
    // compared.
    s.signals->fired.clear();
    s.Tap(std::string(kCardPreview) + "/RecordButton");
    s.app.Run("frames 1");
    EXPECT_EQ(s.signals->fired, (std::vector<std::string>{"ShowRecordFirstPopup"}));
    EXPECT_EQ(s.app.PopupCount("DialogRecordOne"), 1);
    EXPECT_FALSE(s.Card().ReviewRecordPlaying().Value());
}

namespace {

// What the upload popup showed, gathered over many frames. The title, message and click setting
// are those of the last look that found the popup; the progress keeps its history.
struct UploadSeen {
    std::string title;
    std::string message;
    bool hideOnClickAnywhere = false;
    std::vector<std::string> progress;  // the distinct values shown, in order
};

// Taps the upload button and runs frames until the popup shows how the upload ended.
UploadSeen Upload(PicturesScene& s, bool silent) {
    s.Tap(std::string(kCard) + "/UploadButton");
    UploadSeen seen;
    // Notes the popup's present state and returns true once its title is no longer the one of a
    // running upload. Without a popup it returns false and keeps what was seen before.
    auto look = [&] {
        if (s.app.PopupCount("Upload") == 0) return false;
        seen.title = s.PopupTerm("Upload", "Title");
        seen.message = s.PopupTerm("Upload", "Message");
        const auto& params = Get<l10n::LocalizationParamsManager>(s.app, "Popups/Upload/Message");
        // The parameter may be missing, and a value is added only when it differs from the last
        // one: 0, 0, 40, 40, 100 is kept as 0, 40, 100.
        if (const auto p = params.GetParameterValue("Progress");
            p && (seen.progress.empty() || seen.progress.back() != *p))
            seen.progress.push_back(*p);
        seen.hideOnClickAnywhere = Get<ui::UIPopup>(s.app, "Popups/Upload").HideOnClickAnywhere();
        return seen.title != "popup/upload/text/upload";
    };
    if (silent) {
        // Runs until the stub server holds the request, so that the time-out is stepped over with
        // the upload really waiting. Looking before each frame keeps the early progress values.
        for (int i = 0; i < 600 && s.app.Host().Stub()->HeldRequests() == 0; ++i) {
            look();
            s.app.Host().RunFrame();
        }
        look();
        EXPECT_EQ(seen.title, "popup/upload/text/upload") << "waits for the server";
        // On the engine's own clock, past the card's time-out (the host would wait it out in
        // real time), then the held request dropped so that the host need not catch up.
        s.app.Engine().StepSeconds(vexo::project::service::CloudService::Timeout + 1);
        look();
        s.app.Run("server clear");
        auto& e = s.app.Engine();
        // Lets the dropped request finish on the worker threads: each round waits briefly for them
        // and then steps the engine, with a limit in case the work never ends.
        for (int i = 0; i < 600 && e.ExternalWorkPending(); ++i) {
            e.WaitForWorkers(20);
            e.Step();
        }
    }
    // Looks before running a frame, so an upload that has already ended costs none. If the limit
    // is reached, the title is still that of a running upload and the caller's check on it fails.
    for (int i = 0; i < 1200 && !look(); ++i) s.app.Host().RunFrame();
    return seen;
}

}  // namespace

TEST(GreetingCard, TheUploadShowsItsProgressAndHowItEnded) {
    struct Case {
        const char* fault;  // "server fault card ..." words; "" none, "refuse" a refusing server
        bool success;
    };
    const std::vector<Case> cases{
        {"", true},        {"status 500", false},     {"reset", false},
        {"err 1", false},  {"body malformed", false}, {"refuse", false},
        {"silent", false}, {"delay 0.5", true},
    };
    // One card serves all the cases, which also shows that a failed upload leaves it fit to be
    // sent again.
    PicturesScene s(Options(1280, 720, true));
    s.OpenCard();
    s.app.Run("mic tone 440 -12");
    Record(s, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string fault = c.fault;
        ArmFault(*s.app.Host().Stub(), stub::Endpoint::Card, fault);
        // The stub keeps the cards of earlier cases, so each case is judged by the difference: one
        // more after a success, none after a failure.
        const auto cardsBefore = s.app.Host().Stub()->Cards().size();
        const auto seen = Upload(s, fault == "silent");
        EXPECT_EQ(seen.title, c.success ? "popup/upload/text/success" : "popup/upload/text/failure");
        EXPECT_EQ(seen.message, "popup/upload/text/continue");
        EXPECT_TRUE(seen.hideOnClickAnywhere);
        // Must stop the test here, since front and back below may not be called on an empty list.
        ASSERT_FALSE(seen.progress.empty());
        EXPECT_EQ(seen.progress.front(), "0");
        if (c.success) {
            EXPECT_EQ(seen.progress.back(), "100");
        }
        EXPECT_EQ(s.app.Host().Stub()->Cards().size(), cardsBefore + (c.success ? 1 : 0));
        // A tap anywhere closes the popup; the card stays open with its message.
        s.Tap("Popups/Upload");
        s.Wait(1);
        EXPECT_EQ(s.app.PopupCount("Upload"), 0);
        EXPECT_TRUE(s.Visible(kCard));
        EXPECT_TRUE(s.Card().HadRecord());
        // Removes this case's fault so that it can't act on the next one.
        s.app.Run("server clear");
    }
    // What the server got: the texts, the picture as JPEG and the message as WAV.
    const auto cards = s.app.Host().Stub()->Cards();
    ASSERT_FALSE(cards.empty());
    // The last card received comes from the final case, the delayed but successful upload.
    const auto& card = cards.back();
    ASSERT_TRUE(card.Part("Card_Img"));
    // A JPEG file starts with these three bytes; a WAV file starts with the RIFF tag checked
    // below. Only the beginnings are compared, not the contents.
    EXPECT_EQ(card.Part("Card_Img")->content.substr(0, 3), std::string("\xFF\xD8\xFF"));
    ASSERT_TRUE(card.Part("Card_Audio"));
    EXPECT_EQ(card.Part("Card_Audio")->content.substr(0, 4), "RIFF");
}

TEST(GreetingCard, TheUploadLanguageFollowsTheUiLanguage) {
    struct Case {
        const char* code;
        const char* language;
    };
    const std::vector<Case> cases{{"zh-TW", "Traditional"}, {"zh-CN", "Simplified"}};
    PicturesScene s(Options(1280, 720, true));
    s.OpenCard();
    s.app.Run("type " + std::string(kCard) + "/ToInput 奶奶");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The language changes while the card is open, so the second upload shows that it is read
        // anew for each upload and not kept from the first. The typed text has to survive the
        // change as well.
        ASSERT_TRUE(l10n::LocalizationManager::Instance().SetCurrentLanguageCode(c.code));
        EXPECT_EQ(presenter::GreetingCardPresenter::UploadLanguage(), c.language);
        const auto seen = Upload(s, false);
        // The term is the same in both languages, so this comparison doesn't depend on the one
        // just set.
        EXPECT_EQ(seen.title, "popup/upload/text/success");
        const auto cards = s.app.Host().Stub()->Cards();
        ASSERT_FALSE(cards.empty());
        EXPECT_EQ(cards.back().Part("Languages")->content, c.language);
        EXPECT_EQ(cards.back().Part("To_User")->content, "奶奶");
        EXPECT_FALSE(cards.back().Part("Card_Audio")) << "no message recorded";
        s.Tap("Popups/Upload");
        s.Wait(1);
    }
}

TEST(CardPreview, MusicAndMessageStopAtTheirEndOrAtClose) {
    struct Case {
        const char* name;
        bool closeEarly;  // the close button 1 s in; otherwise both run to their end
    };
    const std::vector<Case> cases{{"run out", false}, {"closed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PicturesScene s;
        s.OpenCard();
        s.app.Run("mic tone 440 -12");
        Record(s, 2);
        s.Tap(std::string(kCard) + "/PreviewButton");
        s.Wait(0.5);
        auto& model = s.Card();
        // The model's flag and the sound manager are checked side by side, so a flag that drops
        // while the music plays on is noticed.
        auto& sounds = ui::SoundManager::Instance();
        s.Tap(std::string(kCardPreview) + "/MusicButton");
        s.Tap(std::string(kCardPreview) + "/RecordButton");
        EXPECT_TRUE(model.ReviewMusicPlaying().Value());
        EXPECT_TRUE(model.ReviewRecordPlaying().Value());
        EXPECT_TRUE(sounds.IsPlaying("Music", "GreetingCardMusic"));
        if (c.closeEarly) {
            // After 1 second both the 2 second message and the 8 second music are still within
            // their length, so it is the close button that ends them.
            s.Wait(1);
            s.Tap(std::string(kCardPreview) + "/CloseButton");
            s.app.Run("frames 1");
            EXPECT_FALSE(model.ReviewMusicPlaying().Value());
            EXPECT_FALSE(model.ReviewRecordPlaying().Value());
            EXPECT_FALSE(sounds.IsPlaying("Music", "GreetingCardMusic"));
            s.Wait(1);
            EXPECT_TRUE(s.Hidden(kCardPreview));
        } else {
            // Past the message's 2 seconds but well before the music's 8, which shows that the two
            // end independently. The 6 further seconds below bring the music to 8.5.
            s.Wait(2.5);
            EXPECT_FALSE(model.ReviewRecordPlaying().Value()) << "the message ends after its length";
            EXPECT_TRUE(model.ReviewMusicPlaying().Value());
            // The card music is a looping sound: it is stopped after one length of its clip (8 s).
            s.Wait(6);
            EXPECT_FALSE(model.ReviewMusicPlaying().Value());
            EXPECT_FALSE(sounds.IsPlaying("Music", "GreetingCardMusic"));
        }
        EXPECT_FLOAT_EQ(Find(s.app, std::string(kCardPreview) + "/MusicButton").GetTransform().LocalScale().x,
                        1.0f)
            << "its pulse stopped";
    }
}

TEST(CardPreview, LogsEveryGameEventAndShowsOnItsOwnWithASource) {
    struct Case {
        const char* event;
        bool withSource;
        std::vector<std::string> lines;
        bool shows;
    };
    // An event without a source logs one line and doesn't open the preview, even under the right
    // name; an event with a source logs two, and only ShowCardPreviewView opens it.
    const std::vector<Case> cases{
        {"SomethingElse",
         true,
         {"CardPreviewView GameEvent: SomethingElse", "CardPreviewView GameEvent source: Square"},
         false},
        {"ShowCardPreviewView", false, {"CardPreviewView GameEvent: ShowCardPreviewView"}, false},
        {"ShowCardPreviewView",
         true,
         {"CardPreviewView GameEvent: ShowCardPreviewView", "CardPreviewView GameEvent source: Square"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.event) + (c.withSource ? " with a source" : ""));
        PicturesScene s;
        // Created after the scene, so lines logged while the scene is set up aren't captured.
        testing_support::LogCapture log;
        ui::GameEventMessage::SendEvent(c.event,
                                        c.withSource ? &Find(s.app, "PicturesTest/Canvas/Square") : nullptr);
        std::vector<std::string> seen;
        // Keeps only lines that begin with the view's name, as other listeners may log the same
        // event. The comparison below then covers the number and order of the view's own lines.
        for (const auto& line : log.Lines())
            if (line.rfind("CardPreviewView", 0) == 0) seen.push_back(line);
        EXPECT_EQ(seen, c.lines);
        // Time for the view to appear, and in the cases that expect nothing, time for a wrongly
        // started showing to become visible.
        s.Wait(1);
        EXPECT_EQ(s.Visible(kCardPreview), c.shows);
    }
}
