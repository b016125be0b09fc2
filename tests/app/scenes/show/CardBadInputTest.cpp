/*
 * Drives the greeting card into two awkward situations, a scene change in the middle of a
 * recording and a recording without a microphone, and checks that no message is kept and no error
 * is logged. Both tests open the card first, then record through its own button and the ready
 * question.
 */
#include <gtest/gtest.h>

#include <string>

#include "PicturesTestScene.h"
#include "engine/Microphone.h"
#include "engine/MicrophoneFeed.h"
#include "support/LogCapture.h"
#include "ui/SoundManager.h"

using namespace pictures_test;
using testing_support::LogCapture;

namespace {

bool MicrophoneRecording() {
    return engine::Microphone::IsRecording(engine::MicrophoneFeed::kDeviceName);
}

// The card must be open already. The frame between the taps lets the button's click action bring
// up the question that the second tap answers.
void StartRecording(PicturesScene& s) {
    s.Tap(std::string(kCard) + "/RecordButton");
    s.app.Run("frames 1");
    s.Tap("Popups/DialogRecordTwo/Buttons/Yes");
    s.app.Engine().StepUntil([&s] { return s.Card().Recording().Value(); }, 600);
}

}  // namespace

TEST(CardBadInput, LeavingWhileRecordingDropsTheRecordingFreesTheMicrophoneAndStopsTheMusic) {
    LogCapture log;
    PicturesScene s;
    s.OpenCard();
    s.app.Run("mic tone 440 -12");
    s.Tap(std::string(kCard) + "/PreviewButton");
    s.Wait(0.5);
    s.Tap(std::string(kCardPreview) + "/MusicButton");
    s.Tap(std::string(kCardPreview) + "/CloseButton");
    s.Wait(0.5);
    // The preview's close stopped its music; play it from a fresh preview and keep it going.
    s.Tap(std::string(kCard) + "/PreviewButton");
    s.Wait(0.5);
    s.Tap(std::string(kCardPreview) + "/MusicButton");
    // Music and microphone are both confirmed to be running before the scene changes; otherwise
    // the checks that they stopped would pass without proving anything.
    ASSERT_TRUE(ui::SoundManager::Instance().IsPlaying("Music", "GreetingCardMusic"));
    StartRecording(s);
    s.Wait(2);
    ASSERT_TRUE(MicrophoneRecording());
    // The child lock (here the console) changes the scene.
    s.app.Run("scene Home");
    s.Wait(3);
    ASSERT_NE(s.app.Engine().Scenes().GetSceneByName("Home"), nullptr);
    EXPECT_TRUE(log.Contains("GreetingCardModel: the card closed while recording; the recording is dropped"));
    EXPECT_FALSE(MicrophoneRecording());
    EXPECT_FALSE(ui::SoundManager::Instance().IsPlaying("Music", "GreetingCardMusic"))
        << "the card's music does not play on at home";
    EXPECT_EQ(log.Count("Error: "), 0);
}

TEST(CardBadInput, WithoutAMicrophoneARecordingKeepsNoMessage) {
    auto options = Options();
    options.noMic = true;
    LogCapture log;
    PicturesScene s(options);
    s.OpenCard();
    // The recording starts even with no microphone; that nothing was caught comes out only when
    // the second tap stops it.
    StartRecording(s);
    s.Wait(2);
    s.Tap(std::string(kCard) + "/RecordButton");
    s.app.Run("frames 1");
    EXPECT_FALSE(s.Card().Recording().Value());
    EXPECT_FALSE(s.Card().HadRecord());
    EXPECT_TRUE(log.Contains("GreetingCardModel: nothing was recorded; the card keeps its message"));
    // Play asks for a recording first.
    s.Tap(std::string(kCard) + "/PlayButton");
    s.app.Run("frames 1");
    EXPECT_EQ(s.app.PopupCount("DialogRecordOne"), 1);
    EXPECT_FALSE(s.Card().Playing().Value());
    EXPECT_EQ(log.Count("Error: "), 0);
}
