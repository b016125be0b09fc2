/*
 * Runs CountdownRecorder on a test engine whose microphone is fed a tone, and checks it through
 * the two properties it shares with its owner: the seconds left and the recording flag. A test
 * calls Start, steps the engine's time, and ends with Stop, which hands the clip to a callback, or
 * with Drop, which does not. The fixture logs each countdown value, so ticks that come too often
 * or too late show up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/MicrophoneFeed.h"
#include "media/MediaTestSupport.h"
#include "media/helper/CountdownRecorder.h"
#include "media/helper/RecordHelper.h"
#include "rx/ReactiveProperty.h"
#include "support/TestEngine.h"

using engine::AudioClip;
using media_test::kRate;
using vexo::helper::CountdownRecorder;
using vexo::helper::RecordHelper;

namespace {

struct CountdownRecorderTest : ::testing::Test {
    CountdownRecorderTest() {
        engine::MicrophoneFeed::Current().Tone(440, -12);
        // Subscribing delivers the current value at once, which is why `counted` begins with 99
        // before any recording starts.
        countdown.Subscribe([this](int v) { counted.push_back(v); });
    }

    testing_support::TestEngine t;
    rx::ReactiveProperty<int> countdown{99};
    rx::ReactiveProperty<bool> recording{false};
    // Built from the two properties above, so they must be declared before it and thus outlive it.
    CountdownRecorder recorder{countdown, recording};
    // Every value the countdown took, its first one included.
    std::vector<int> counted;
};

TEST_F(CountdownRecorderTest, CountsTheSecondsDownAndHandsOverWhatWasRecorded) {
    recorder.Start(10);
    EXPECT_EQ(RecordHelper::LengthSec(), 10);
    EXPECT_TRUE(recording.Value());
    // Just past the fourth tick, so 10 - 4 = 6; the extra hundredth keeps the check off the tick's
    // own edge.
    t.StepSeconds(4.01);
    EXPECT_EQ(countdown.Value(), 6);
    recorder.Start(30);
    EXPECT_EQ(RecordHelper::LengthSec(), 10) << "a second start is ignored while one runs";

    std::shared_ptr<AudioClip> kept;
    bool flagWhileKept = false;
    recorder.Stop([&](std::shared_ptr<AudioClip> clip) {
        kept = std::move(clip);
        flagWhileKept = recording.Value();
    });
    ASSERT_NE(kept, nullptr);
    EXPECT_NEAR(kept->Length(), 4.0, 0.05);
    EXPECT_TRUE(flagWhileKept) << "the clip is kept before the recording is over";
    EXPECT_FALSE(recording.Value());
    t.StepSeconds(3);
    EXPECT_EQ(countdown.Value(), 6) << "the countdown keeps its value until the next start";
    EXPECT_EQ(counted, (std::vector<int>{99, 10, 9, 8, 7, 6}));
}

TEST_F(CountdownRecorderTest, LeftToRunTheCountdownReachesZeroOnItsLastTick) {
    // Stop is called here from inside the countdown's own notification, so the recorder has to
    // bear being stopped in the middle of a tick.
    countdown.Subscribe([this](int v) {
        if (v == 0) recorder.Stop([](std::shared_ptr<AudioClip>) {});
    });
    recorder.Start(3);
    t.StepSeconds(2.9);
    EXPECT_EQ(countdown.Value(), 1);
    t.StepSeconds(0.2);
    EXPECT_EQ(countdown.Value(), 0);
    EXPECT_FALSE(recording.Value()) << "stopped from the tick of 0";
    // Two more seconds would bring -1 and -2 if the ticking outlived the stop.
    t.StepSeconds(2);
    EXPECT_EQ(counted.back(), 0);
}

TEST_F(CountdownRecorderTest, AStopEndsTheTickingEvenWithNoRecordingUnderWay) {
    recorder.Start(10);
    t.StepSeconds(2.01);
    // The flag lowered from outside (a presenter setting up its controls): no recording to stop,
    // but no tick may follow the stop either.
    recording.SetValue(false);
    bool kept = false;
    recorder.Stop([&kept](std::shared_ptr<AudioClip>) { kept = true; });
    t.StepSeconds(3);
    EXPECT_FALSE(kept);
    EXPECT_EQ(countdown.Value(), 8);
    RecordHelper::StopRecording(nullptr);
}

TEST_F(CountdownRecorderTest, ADropEndsTheRecordingWithoutHandingItOver) {
    EXPECT_FALSE(recorder.Drop()) << "nothing to drop";
    recorder.Start(10);
    t.StepSeconds(1.5);
    EXPECT_TRUE(recorder.Drop());
    EXPECT_TRUE(recording.Value()) << "the owner, closing, decides about its flag";
    t.StepSeconds(2);
    // One tick fell within the first 1.5 s, 10 to 9; the two seconds after the drop add none.
    EXPECT_EQ(countdown.Value(), 9);
    // The microphone is free again: a new recording starts at once.
    recording.SetValue(false);
    recorder.Start(10);
    t.StepSeconds(1.01);
    std::shared_ptr<AudioClip> kept;
    recorder.Stop([&kept](std::shared_ptr<AudioClip> clip) { kept = std::move(clip); });
    ASSERT_NE(kept, nullptr);
    // About 1.01 s of samples, give or take 0.02 s: the 1.5 s of the dropped recording must not be
    // part of this clip.
    EXPECT_NEAR(kept->Samples(), 1.01 * kRate, 0.02 * kRate);
}

}  // namespace
