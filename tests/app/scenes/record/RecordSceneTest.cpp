/*
 * Drives the record scene through scripted taps and waits, then compares the model, the controls,
 * the popups and the MP3 files with one another. Each test builds a RecordScene, which reaches
 * home, can give pages recordings there, opens the scene and lets the microphone hear a tone. A
 * recording is made by StartRecording, a wait and a second tap on the record toggle. The model
 * holds the clip at once, but worker jobs write its file, so WaitForSaves has to come before a
 * check that needs the finished file or the compressed clip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/scenes/record/RecordSceneSupport.h"
#include "base/Files.h"
#include "codec/Mp3Decoder.h"
#include "di/SignalBus.h"
#include "engine/AudioSource.h"
#include "media/helper/RecordHelper.h"
#include "scenes/record/signal/RecordSignals.h"
#include "shell/project/signal/ProjectSignals.h"
#include "support/LogCapture.h"

using namespace record_test;
using testing_support::LogCapture;
using vexo::project::model::PageModel;

TEST(RecordScene, OpensOnItsStartScreenWithTheButtonsUsableOnceTheModelIsReady) {
    LogCapture log;
    // Passing false skips the constructor's tap on the start button, so the scene is still on its
    // start screen. The log capture is declared first because the model writes its lines while the
    // constructor opens the scene.
    RecordScene s({}, false);
    EXPECT_TRUE(log.Contains("RecordModel.Init() => TotalPages: 32"));
    EXPECT_TRUE(log.Contains("32, record:"));
    EXPECT_TRUE(log.Contains("RecordModel.OnInitialized()"));
    EXPECT_TRUE(Get<ui::UIView>(s.app, "Record/Canvas/StartView").IsVisible());
    for (const char* hidden : {"ControllerView", "PageView", "ItemView"})
        EXPECT_TRUE(Get<ui::UIView>(s.app, std::string("Record/Canvas/") + hidden).IsHidden()) << hidden;
    EXPECT_TRUE(Get<ui::UIButton>(s.app, "Record/Canvas/StartView/StartButton").Interactable());
    EXPECT_TRUE(s.HomeButton().Interactable());
    auto& source = Get<engine::AudioSource>(s.app, "Record/Canvas/ControllerView");
    // With either flag set, the source could sound without a play tap or run on past the end of
    // the clip.
    EXPECT_FALSE(source.PlayOnAwake());
    EXPECT_FALSE(source.Loop());

    s.TapAction("Record/Canvas/StartView/StartButton");
    s.app.Run("wait 1");
    EXPECT_TRUE(Get<ui::UIView>(s.app, "Record/Canvas/StartView").IsHidden());
    for (const char* shown : {"ControllerView", "PageView", "ItemView"})
        EXPECT_TRUE(Get<ui::UIView>(s.app, std::string("Record/Canvas/") + shown).IsVisible()) << shown;
    EXPECT_NE(s.app.Tree(std::string(kControls) + "PageLabel").find("1 頁 / 共 32 頁"), std::string::npos);
    // The time display is hidden through its group's alpha, so its text can still be read while it
    // is out of sight.
    EXPECT_FLOAT_EQ(s.TimeAlpha(), 0);
}

// A record tap asks first; the answer "no" changes nothing, "yes" shows the 3-2-1 popup, and the
// recording starts only once that popup has finished hiding.
TEST(RecordScene, ARecordTapAsksTheReadyOrTheCoverQuestionThenCountsThreeTwoOne) {
    struct Case {
        bool recorded;
        const char* term;
    };
    for (const Case c :
         {Case{false, "popup/message/ready-record-30"}, Case{true, "popup/message/cover-record"}}) {
        SCOPED_TRACE(c.term);
        // The callback runs inside the constructor, at home, so page 1 already has its recording
        // when the record scene opens and the first tap has to choose the cover question.
        RecordScene s([&] {
            if (c.recorded) scene_test::RecordPages(kPages);
        });
        s.Tap(kRecordToggle);
        // The tap alone must not leave the toggle on: it shows that a recording runs, and here
        // only the question is up.
        EXPECT_FALSE(s.RecordToggle().IsOn());
        ASSERT_EQ(s.app.PopupCount("DialogRecordTwo"), 1);
        EXPECT_EQ(s.DialogTerm("DialogRecordTwo"), c.term);
        s.TapAction("Popups/DialogRecordTwo/Buttons/No");
        // Four seconds is longer than the 3.2 s countdown plus the 0.5 s allowed for hiding, so a
        // countdown started in spite of "No" would have become a recording by now.
        s.app.Run("wait 4");
        EXPECT_EQ(s.app.PopupCount("DialogRecordTwo"), 0);
        EXPECT_EQ(s.app.PopupCount("Countdown"), 0);
        EXPECT_FALSE(s.Model().Recording().Value());
        EXPECT_FALSE(s.RecordToggle().IsOn());

        s.Tap(kRecordToggle);
        s.TapAction("Popups/DialogRecordTwo/Buttons/Yes");
        EXPECT_EQ(s.app.PopupCount("Countdown"), 1);
        auto& e = s.app.Engine();
        // Taken after TapAction's extra frame, with the popup already counted, so the span
        // measured below begins with the countdown up and ends with the recording running.
        const double shownAt = e.GetTime().time();
        bool popupGoneWhenRecording = false;
        // The popup count is read inside the predicate, at the first step that sees the recording
        // run; read after later steps it could miss an overlap. If the recording never starts, the
        // flag stays false and the check below fails.
        e.StepUntil(
            [&] {
                if (!s.Model().Recording().Value()) return false;
                popupGoneWhenRecording = s.app.PopupCount("Countdown") == 0;
                return true;
            },
            600);
        EXPECT_TRUE(popupGoneWhenRecording);
        // The 3-2-1 takes 3.2 s, then the popup's hide.
        EXPECT_GE(e.GetTime().time() - shownAt, 3.2);
        EXPECT_LE(e.GetTime().time() - shownAt, 3.2 + 0.5);
        EXPECT_TRUE(s.RecordToggle().IsOn());
        EXPECT_TRUE(s.Shows(std::string(kRecordToggle) + "/Checkmark"));
        EXPECT_FALSE(s.Shows(std::string(kRecordToggle) + "/Background"));
    }
}

TEST(RecordScene, ARecordingLeftToRunStopsAfterThirtySecondsIsStoredSavedAndTimeIsUp) {
    LogCapture log;
    RecordScene s;
    s.StartRecording();
    EXPECT_EQ(s.TimeText(), "30");
    EXPECT_FLOAT_EQ(s.TimeAlpha(), 1);
    std::vector<std::string> shown;
    // After n waits the display should read 30 - n: 29 after the first and 1 after the
    // twenty-ninth, with the recording still on. The thirtieth wait, after the loop, brings it to
    // 0 and ends the recording without a tap.
    for (int second = 1; second <= 29; ++second) {
        s.app.Run("wait 1");
        shown.push_back(s.TimeText());
    }
    EXPECT_EQ(shown.front(), "29");
    EXPECT_EQ(shown.back(), "1");
    EXPECT_TRUE(s.Model().Recording().Value());
    EXPECT_EQ(s.app.PopupCount("DialogRecordOne"), 0);
    s.app.Run("wait 1");
    EXPECT_EQ(s.TimeText(), "0");
    EXPECT_FALSE(s.Model().Recording().Value());
    const auto clip = s.Model().RecordOf(1);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 30, 0.1);
    // Clips are held by shared pointer, so this asks for the very same clip in the project's page
    // model, not just one of equal length.
    EXPECT_EQ(scene_test::Project<PageModel>()->GetRecord(1), clip);
    ASSERT_EQ(s.app.PopupCount("DialogRecordOne"), 1);
    EXPECT_EQ(s.DialogTerm("DialogRecordOne"), "popup/message/time-up");
    s.WaitForSaves();
    // FileSeconds gives -1 for a file that is absent or does not decode, so being near 30 also
    // proves that a readable MP3 was written.
    EXPECT_NEAR(FileSeconds(s.RecordFile(1)), 30, 0.1);
    EXPECT_TRUE(Find(s.app, std::string(kItems) + "RecordItem #1/Recorded").ActiveSelf());
}

TEST(RecordScene, ASecondTapStopsTheRecordingWithoutADialogAndAReRecordingReplacesIt) {
    RecordScene s;
    s.StartRecording();
    s.app.Run("wait 12");
    s.Tap(kRecordToggle);
    EXPECT_FALSE(s.Model().Recording().Value());
    const auto first = s.Model().RecordOf(1);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->Length(), 12, 0.1);
    EXPECT_EQ(s.app.PopupCount("DialogRecordOne"), 0);
    EXPECT_EQ(s.app.PopupCount("DialogRecordTwo"), 0);
    // Hidden with its last value.
    EXPECT_FLOAT_EQ(s.TimeAlpha(), 0);
    // 30 - 12 = 18: stopping hides the display but does not reset its text.
    EXPECT_EQ(s.TimeText(), "18");
    s.WaitForSaves();
    EXPECT_NEAR(FileSeconds(s.RecordFile(1)), 12, 0.1);

    // Again: the cover question, then a 3-second recording in its place everywhere.
    s.Tap(kRecordToggle);
    EXPECT_EQ(s.DialogTerm("DialogRecordTwo"), "popup/message/cover-record");
    s.TapAction("Popups/DialogRecordTwo/Buttons/Yes");
    // The steps of StartRecording are spelled out here so that the question's term can be checked
    // between the tap and the answer.
    s.app.Engine().StepUntil([&] { return s.Model().Recording().Value(); }, 600);
    s.app.Run("wait 3");
    s.Tap(kRecordToggle);
    const auto second = s.Model().RecordOf(1);
    ASSERT_TRUE(second);
    // `first` still holds the old clip, so the new one cannot have been given the same address and
    // differing pointers really mean a new clip.
    EXPECT_NE(second, first);
    EXPECT_NEAR(second->Length(), 3, 0.1);
    EXPECT_EQ(scene_test::Project<PageModel>()->GetRecord(1), second);
    s.WaitForSaves();
    EXPECT_NEAR(FileSeconds(s.RecordFile(1)), 3, 0.1);
    EXPECT_TRUE(Find(s.app, std::string(kItems) + "RecordItem #1/Recorded").ActiveSelf());
}

TEST(RecordScene, OnceItsMp3IsWrittenAPageKeepsTheCompressedClipInPlaceOfTheRawOne) {
    RecordScene s;
    const auto pages = scene_test::Project<PageModel>();
    // Returns right after the stopping tap, without waiting for the save, so the caller can look
    // at the raw clip or start the next recording while the MP3 may still be under way.
    auto record = [&s](double seconds) {
        s.StartRecording();
        s.app.Run("wait " + std::to_string(seconds));
        s.Tap(kRecordToggle);
    };
    record(4);
    // A weak pointer, so that the test does not itself keep the raw samples alive; a shared one
    // would make the expiry check further down fail every time.
    std::weak_ptr<engine::AudioClip> raw = s.Model().RecordOf(1);
    ASSERT_FALSE(raw.expired());
    EXPECT_FALSE(raw.lock()->IsCompressed()) << "held at once, before its MP3 is written";
    s.WaitForSaves();
    // Finishing the save swaps the clip: the model, GetRecord and the page data must all hand out
    // the same compressed clip. Page numbers start at 1 but the data's index at 0, so page 1 is
    // element 0.
    const auto kept = s.Model().RecordOf(1);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsCompressed());
    EXPECT_NEAR(kept->Length(), 4, 0.1);
    EXPECT_EQ(pages->GetRecord(1), kept);
    EXPECT_EQ(pages->GetPageData()[0].record, kept);
    EXPECT_TRUE(raw.expired()) << "nothing holds the raw samples any more";
    EXPECT_TRUE(Find(s.app, std::string(kItems) + "RecordItem #1/Recorded").ActiveSelf());
    s.Tap(kPlayToggle);
    s.app.Run("frames 2");
    EXPECT_TRUE(s.Model().Playing().Value());
    // Five seconds outlast the 4-second clip, so the playback has to end by itself, which also
    // shows that a compressed clip plays through.
    s.app.Run("wait 5");
    EXPECT_FALSE(s.Model().Playing().Value()) << "played to its end";

    // Recorded again before the first MP3 is written: the later recording is what stays.
    record(3);
    // No WaitForSaves lies between the two recordings, so the job for the 3-second one may still
    // be pending. Whenever it finishes, it must not put its clip or its file back over the
    // 2-second recording.
    record(2);
    s.WaitForSaves();
    const auto last = s.Model().RecordOf(1);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->IsCompressed());
    EXPECT_NEAR(last->Length(), 2, 0.1);
    EXPECT_EQ(pages->GetRecord(1), last);
    EXPECT_NEAR(FileSeconds(s.RecordFile(1)), 2, 0.1);
}

TEST(RecordScene, PlayingBackEndsByItselfOrOnASecondTapAndAskForARecordingFirst) {
    // The second argument lists the pages left without a recording.
    RecordScene s([] { scene_test::RecordPages(kPages, {2}); });
    // Page 1 has a 0.5 s recording; page 2 none.
    s.Model().GotoPage(2);
    s.Tap(kPlayToggle);
    EXPECT_FALSE(s.PlayToggle().IsOn());
    EXPECT_FALSE(s.Model().Playing().Value());
    ASSERT_EQ(s.app.PopupCount("DialogRecordOne"), 1);
    EXPECT_EQ(s.DialogTerm("DialogRecordOne"), "popup/message/record-first");
    s.TapAction("Popups/DialogRecordOne/Buttons/Ok");
    s.app.Run("wait 1");

    s.Model().GotoPage(1);
    auto& source = Get<engine::AudioSource>(s.app, "Record/Canvas/ControllerView");
    s.Tap(kPlayToggle);
    EXPECT_TRUE(s.Model().Playing().Value());
    EXPECT_TRUE(s.PlayToggle().IsOn());
    // The source must be given the clip the model holds for the current page, page 1 here, and not
    // one left from another page.
    EXPECT_EQ(source.Clip(), s.Model().RecordOf(1));
    s.app.Run("wait 0.7");
    EXPECT_FALSE(s.Model().Playing().Value()) << "ends after the clip's length";
    EXPECT_FALSE(s.PlayToggle().IsOn());
    EXPECT_TRUE(s.Shows(std::string(kPlayToggle) + "/Background"));

    // A longer recording, stopped by a tap.
    s.Model().GotoPage(3);
    // Page 3 starts with a 10-second clip, so the recording made next covers an existing one; what
    // plays afterwards is that new recording of about 5 seconds.
    scene_test::Project<PageModel>()->SetRecord(3, scene_test::ToneClip("long", 10));
    s.StartRecording();
    s.app.Run("wait 5");
    s.Tap(kRecordToggle);
    s.Tap(kPlayToggle);
    ASSERT_TRUE(source.IsPlaying());
    // Only one second into a clip of about five, so it is the tap that ends the playback and not
    // the clip running out.
    s.app.Run("wait 1");
    s.Tap(kPlayToggle);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(s.Model().Playing().Value());
    EXPECT_FALSE(s.PlayToggle().IsOn());
}

TEST(RecordScene, WhatIsUsableWhenFollowsTheRecordingAndThePlayback) {
    RecordScene s([] { scene_test::RecordPages(kPages); });
    struct State {
        bool recordOn, recordUsable, playOn, playUsable, homeUsable;
        float timeAlpha;
        bool stripAndListUsable;
    };
    // Takes a fresh snapshot on each call. The last field joins four flags: true means that strip
    // and list both take input, while false says only that at least one flag is off.
    auto now = [&] {
        const auto* strip = Find(s.app, "Record/Canvas/PageView").GetComponent<ui::CanvasGroup>();
        const auto* list = Find(s.app, "Record/Canvas/ItemView").GetComponent<ui::CanvasGroup>();
        const bool usable = strip->Interactable() && strip->BlocksRaycasts() && list->Interactable() &&
                            list->BlocksRaycasts();
        return State{s.RecordToggle().IsOn(),
                     s.RecordToggle().Interactable(),
                     s.PlayToggle().IsOn(),
                     s.PlayToggle().Interactable(),
                     s.HomeButton().Interactable(),
                     s.TimeAlpha(),
                     usable};
    };
    // Compares field by field so that a failure names the control that differs, with `what` naming
    // the moment.
    auto expect = [](const State& got, const State& want, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(got.recordOn, want.recordOn);
        EXPECT_EQ(got.recordUsable, want.recordUsable);
        EXPECT_EQ(got.playOn, want.playOn);
        EXPECT_EQ(got.playUsable, want.playUsable);
        EXPECT_EQ(got.homeUsable, want.homeUsable);
        EXPECT_FLOAT_EQ(got.timeAlpha, want.timeAlpha);
        EXPECT_EQ(got.stripAndListUsable, want.stripAndListUsable);
    };
    // The values follow the order of State's fields. While recording, only the record toggle is
    // usable, to stop it, and the time is visible; while playing, only the play toggle is usable
    // and the time stays hidden.
    const State idle{false, true, false, true, true, 0, true};
    const State recording{true, true, false, false, false, 1, false};
    const State playing{false, false, true, true, false, 0, false};
    expect(now(), idle, "idle");
    s.StartRecording();
    expect(now(), recording, "recording");
    // Tap throws when the control cannot be reached, so these show that a real tap is refused,
    // beyond what the flags say.
    EXPECT_THROW(s.Tap(kPlayToggle), app::SessionError);
    EXPECT_THROW(s.Tap(kHome), app::SessionError);
    EXPECT_THROW(s.Tap(std::string(kStrip) + "NextButton"), app::SessionError);
    EXPECT_THROW(s.Tap(std::string(kItems) + "RecordItem #5"), app::SessionError);
    s.app.Run("wait 2");
    s.Tap(kRecordToggle);
    expect(now(), idle, "idle after recording");
    s.Tap(kPlayToggle);
    expect(now(), playing, "playing");
    EXPECT_THROW(s.Tap(kRecordToggle), app::SessionError);
    EXPECT_THROW(s.Tap(std::string(kItems) + "RecordItem #5"), app::SessionError);
    // Longer than the 2-second recording, so the playback ends by itself and the scene must return
    // to idle without a tap.
    s.app.Run("wait 3");
    expect(now(), idle, "idle after playing");
    s.Tap(std::string(kItems) + "RecordItem #5");
    EXPECT_EQ(s.Model().CurrentPage().Value(), 5);
}

TEST(RecordScene, HomeGoesAtOnceWhenEveryPageIsRecordedAndAsksOtherwise) {
    struct Case {
        const char* what;
        std::vector<int> unrecorded;
        const char* answer;  // nullptr: no question
        bool leaves;
    };
    const Case cases[] = {{"every page recorded", {}, nullptr, true},
                          {"page 9 unrecorded, stay", {9}, "No", false},
                          {"page 9 unrecorded, leave", {9}, "Yes", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordScene s([&] { scene_test::RecordPages(kPages, c.unrecorded); });
        std::vector<std::string> fired;
        // Listening to the signal shows when the scene change is asked for: with a question up
        // nothing may have fired yet, and after "Yes" exactly one signal for Home must have.
        auto sub = scene_test::Project<di::SignalBus>()
                       ->GetStream<vexo::project::signal::ChangeSceneSignal>()
                       .Subscribe([&](const auto& signal) { fired.push_back(signal.SceneName); });
        s.TapAction(kHome);
        if (c.answer) {
            EXPECT_TRUE(fired.empty());
            ASSERT_EQ(s.app.PopupCount("DialogRecordTwo"), 1);
            EXPECT_EQ(s.DialogTerm("DialogRecordTwo"), "popup/message/ask-exit");
            s.TapAction(std::string("Popups/DialogRecordTwo/Buttons/") + c.answer);
        }
        EXPECT_EQ(fired, c.leaves ? std::vector<std::string>{"Home"} : std::vector<std::string>{});
        // `fired` is destroyed before `s`, which was declared earlier, so a handler left
        // subscribed would hold a dangling reference while the app shuts down.
        sub.Dispose();
        s.app.Run("wait 3");
        // The wait gives the change time to finish; then exactly one of the two scenes may be
        // loaded, Home after leaving and Record after staying.
        EXPECT_EQ(s.app.Engine().Scenes().GetSceneByName("Home") != nullptr, c.leaves);
        EXPECT_EQ(s.app.Engine().Scenes().GetSceneByName("Record") != nullptr, !c.leaves);
    }
}
