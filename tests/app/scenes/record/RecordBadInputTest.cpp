#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/scenes/record/RecordSceneSupport.h"
#include "base/Files.h"
#include "codec/Mp3Decoder.h"
#include "codec/Mp3Encoder.h"
#include "engine/Microphone.h"
#include "engine/MicrophoneFeed.h"
#include "support/LogCapture.h"

using namespace record_test;
using testing_support::LogCapture;
using vexo::project::model::PageModel;

namespace {

// Records the current page for about `seconds` through the controls and waits for its MP3.
void RecordFor(RecordScene& s, double seconds) {
    s.StartRecording();
    s.app.Run("wait " + std::to_string(seconds));
    s.Tap(kRecordToggle);
    s.WaitForSaves();
}

bool MicrophoneRecording() {
    return engine::Microphone::IsRecording(engine::MicrophoneFeed::kDeviceName);
}

}  // namespace

TEST(RecordBadInput, ARecordingThatCaughtNothingLeavesThePagesRecordingAsItWas) {
    RecordScene s;
    RecordFor(s, 2);
    const auto kept = s.Model().RecordOf(1);
    const auto file = base::Files::ReadAllBytes(s.RecordFile(1));
    ASSERT_TRUE(kept);
    ASSERT_TRUE(file);
    LogCapture log;
    // Started and stopped within one frame: the microphone delivered nothing.
    s.Model().StartRecord();
    s.Model().StopRecord();
    EXPECT_FALSE(s.Model().Recording().Value());
    EXPECT_EQ(s.Model().RecordOf(1), kept);
    EXPECT_EQ(scene_test::Project<PageModel>()->GetRecord(1), kept);
    EXPECT_TRUE(log.Contains("Warning: RecordModel: nothing was recorded; page 1 keeps its recording"));
    s.WaitForSaves();
    EXPECT_EQ(base::Files::ReadAllBytes(s.RecordFile(1)), file);
    EXPECT_FALSE(s.RecordToggle().IsOn());
    EXPECT_FALSE(MicrophoneRecording());
}

// The 3-2-1 popup is modal, so a tap cannot reach the record toggle; a click that gets there all
// the same (as a toggle driven by code would) starts no second question or countdown.
TEST(RecordBadInput, ARecordTapWhileTheCountdownRunsStartsNothingMore) {
    RecordScene s;
    s.Tap(kRecordToggle);
    s.TapAction("Popups/DialogRecordTwo/Buttons/Yes");
    s.app.Run("wait 0.5");
    ASSERT_EQ(s.app.PopupCount("Countdown"), 1);
    ASSERT_EQ(s.app.PopupCount("DialogRecordTwo"), 0);
    EXPECT_THROW(s.Tap(kRecordToggle), app::SessionError);
    s.RecordToggle().OnPointerClick({});
    EXPECT_FALSE(s.RecordToggle().IsOn());
    EXPECT_EQ(s.app.PopupCount("DialogRecordTwo"), 0);
    s.app.Engine().StepUntil([&] { return s.Model().Recording().Value(); }, 600);
    EXPECT_TRUE(s.Model().Recording().Value());
    s.app.Run("wait 4");
    EXPECT_EQ(s.app.PopupCount("Countdown"), 0);
    // One recording, counting down from its own start.
    EXPECT_EQ(s.TimeText(), "26");
    EXPECT_EQ(s.app.PopupCount("DialogRecordTwo"), 0);
    // Asked to start again while recording: ignored, the recording goes on.
    s.Model().StartRecord();
    EXPECT_EQ(s.TimeText(), "26");
    s.Tap(kRecordToggle);
    EXPECT_NEAR(s.Model().RecordOf(1)->Length(), 4, 0.1);
}

TEST(RecordBadInput, TogglesSetFromCodeStartNothing) {
    RecordScene s;
    s.RecordToggle().SetIsOnWithoutNotify(true);
    s.PlayToggle().SetIsOnWithoutNotify(true);
    s.app.Run("wait 1");
    EXPECT_EQ(s.app.PopupCount("DialogRecordTwo"), 0);
    EXPECT_EQ(s.app.PopupCount("DialogRecordOne"), 0);
    EXPECT_FALSE(s.Model().Recording().Value());
    EXPECT_FALSE(s.Model().Playing().Value());
    // A tap now switches them off: there is nothing to stop.
    s.Tap(kRecordToggle);
    s.Tap(kPlayToggle);
    s.app.Run("wait 1");
    EXPECT_FALSE(s.Model().RecordOf(1));
    EXPECT_FALSE(std::filesystem::exists(s.RecordFile(1)));
    EXPECT_FALSE(s.Model().Playing().Value());
    EXPECT_FALSE(MicrophoneRecording());
}

TEST(RecordBadInput, LeavingWhileRecordingDropsTheRecordingAndFreesTheMicrophone) {
    LogCapture log;
    RecordScene s;
    s.StartRecording();
    s.app.Run("wait 2");
    ASSERT_TRUE(MicrophoneRecording());
    // The child lock (here the console) changes the scene.
    s.app.Run("scene Home");
    s.app.Run("wait 3");
    ASSERT_NE(s.app.Engine().Scenes().GetSceneByName("Home"), nullptr);
    EXPECT_TRUE(log.Contains("RecordModel: the scene closed while recording; the recording is dropped"));
    EXPECT_FALSE(MicrophoneRecording());
    EXPECT_FALSE(scene_test::Project<PageModel>()->GetRecord(1));
    EXPECT_FALSE(std::filesystem::exists(s.RecordFile(1)));
    EXPECT_EQ(log.Count("Error: "), 0);
}

TEST(RecordBadInput, ASaveUnderWayWhenTheSceneIsLeftStillEndsInAWholeFile) {
    RecordScene s;
    s.StartRecording();
    s.app.Run("wait 3");
    s.Tap(kRecordToggle);
    s.app.Run("scene Home");
    s.WaitForSaves();
    s.app.Run("wait 3");
    EXPECT_NEAR(FileSeconds(s.RecordFile(1)), 3, 0.1);
    ASSERT_TRUE(scene_test::Project<PageModel>()->GetRecord(1));
    EXPECT_NEAR(scene_test::Project<PageModel>()->GetRecord(1)->Length(), 3, 0.1);
}

// A restart while the MP3 is being written: the page keeps a whole recording, the old one or the
// new one, never a damaged file.
TEST(RecordBadInput, ARestartDuringASaveLeavesTheOldRecordingOrTheNewOne) {
    RecordScene s;
    RecordFor(s, 1);
    ASSERT_NEAR(FileSeconds(s.RecordFile(1)), 1, 0.1);
    s.StartRecording();
    s.app.Run("wait 2");
    s.Tap(kRecordToggle);
    s.app.Run("restart");
    scene_test::ReachHome(s.app);
    const double seconds = FileSeconds(s.RecordFile(1));
    EXPECT_TRUE(std::abs(seconds - 1) < 0.1 || std::abs(seconds - 2) < 0.1) << seconds;
    const auto loaded = scene_test::Project<PageModel>()->GetRecord(1);
    ASSERT_TRUE(loaded);
    EXPECT_NEAR(loaded->Length(), seconds, 0.05);
}

TEST(RecordBadInput, DamagedOrCutShortRecordingsOnDiskLoadAsWhatTheyHold) {
    AppHarness app;
    const auto folder = app.DataPath() / "Record";
    std::filesystem::create_directories(folder);
    // A whole 2-second recording to cut short.
    const auto tone = scene_test::ToneClip("tone", 2);
    const auto whole =
        *codec::EncodeMp3(codec::WavData{1, 44100, {tone->Data().begin(), tone->Data().end()}});
    base::Files::WriteAllBytesAtomic(folder / "page-3.mp3", base::Bytes(2000, 0x33));
    base::Files::WriteAllBytesAtomic(folder / "page-4.mp3",
                                     base::Bytes(whole.begin(), whole.begin() + whole.size() / 2));
    base::Files::WriteAllBytesAtomic(folder / "page-5.mp3", base::Bytes());
    scene_test::ReachHome(app);
    auto pages = scene_test::Project<PageModel>();
    EXPECT_FALSE(pages->GetRecord(3)) << "damaged";
    ASSERT_TRUE(pages->GetRecord(4)) << "cut short";
    EXPECT_LT(pages->GetRecord(4)->Length(), 1.5);
    EXPECT_FALSE(pages->GetRecord(5)) << "empty";

    // The record scene asks the ready question on the damaged page and records over it.
    scene_test::Open(app, "Record");
    app.Run("tap Record/Canvas/StartView/StartButton");
    app.Run("frames 1");
    auto model = scene_test::InScene<RecordModel>(app, "Record");
    model->GotoPage(3);
    app.Run("tap Record/Canvas/ControllerView/RecordToggle");
    EXPECT_EQ(Get<l10n::Localize>(app, "Popups/DialogRecordTwo/Message").Term(),
              "popup/message/ready-record-30");
}

// Popups outlive the scene that showed them: a question still up when the child lock takes the
// app away answers nothing once the record scene has gone.
TEST(RecordBadInput, AQuestionLeftUpWhenTheSceneIsLeftDoesNothing) {
    RecordScene s;
    s.TapAction(kHome);
    ASSERT_EQ(s.app.PopupCount("DialogRecordTwo"), 1);
    s.app.Run("scene Locked");
    s.app.Run("wait 3");
    ASSERT_NE(s.app.Engine().Scenes().GetSceneByName("Locked"), nullptr);
    ASSERT_EQ(s.app.PopupCount("DialogRecordTwo"), 1);
    s.TapAction("Popups/DialogRecordTwo/Buttons/Yes");
    s.app.Run("wait 3");
    EXPECT_NE(s.app.Engine().Scenes().GetSceneByName("Locked"), nullptr);
    EXPECT_EQ(s.app.Engine().Scenes().GetSceneByName("Home"), nullptr);
}
