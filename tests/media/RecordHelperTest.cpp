/*
 * Records a steady tone from the simulated microphone and checks the clip handed back on stopping:
 * its length, its format and that it holds sound up to its last frame. A recording runs into a
 * clip one second longer than asked for, and stopping copies the part before the write position
 * into a new clip, passed to a callback before the call returns. The tests also cover stops with
 * nothing recorded and the length setting, which lives as long as the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Microphone.h"
#include "engine/MicrophoneFeed.h"
#include "media/MediaTestSupport.h"
#include "media/helper/RecordHelper.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using engine::AudioClip;
using engine::MicrophoneFeed;
using media_test::Complaints;
using media_test::kRate;
using vexo::helper::RecordHelper;

namespace {

// A -6 dBFS sine: its RMS is the peak over the square root of two.
const double kToneRms = std::pow(10.0, -6.0 / 20.0) / std::sqrt(2.0);

// Every test starts with a -6 dBFS tone on the feed, so silence in a clip means frames that were
// not recorded. The constructor body runs after the members are built, when the engine's feed
// exists.
class RecordHelperTest : public ::testing::Test {
protected:
    RecordHelperTest() { MicrophoneFeed::Current().Tone(1000, -6); }

    // Relies on the callback running inside StopRecording: the lambda writes to a local by
    // reference, and the local is returned right after.
    std::shared_ptr<AudioClip> Stop() {
        std::shared_ptr<AudioClip> clip;
        RecordHelper::StopRecording([&clip](std::shared_ptr<AudioClip> c) { clip = std::move(c); });
        return clip;
    }

    testing_support::TestEngine t;
    testing_support::LogCapture log;
};

TEST_F(RecordHelperTest, StopTrimsTheClipToWhatWasRecorded) {
    struct Case {
        int lengthSec;
        double recordFor;
        int frames;
    };
    // The expected frames are the recorded seconds times 44100, capped by the clip: 2.5 s give
    // 110250, while 12 s against a length of 10 stop at 11 x 44100 = 485100.
    const std::vector<Case> cases{
        {30, 2.5, 110250},   // stopped early by the user
        {10, 10.0, 441000},  // the countdown's ten ticks
        // Stopped late: the clip of LengthSec + 1 seconds filled and the device stopped it.
        {10, 12.0, 11 * kRate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordFor);
        RecordHelper::SetLengthSec(c.lengthSec);
        RecordHelper::StartRecording(RecordHelper::LengthSec());
        t.StepSeconds(c.recordFor);
        const auto clip = Stop();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Samples(), c.frames);
        EXPECT_EQ(clip->Frequency(), kRate);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->Name(), "Microphone");
        EXPECT_FALSE(engine::Microphone::IsRecording(""));
        // Recorded audio to the very end, no silence from the unrecorded rest.
        EXPECT_NEAR(media_test::Rms(*clip, 0, c.frames), kToneRms, 0.002);
        // The last 441 frames are 10 ms, ten cycles of the 1000 Hz tone. A silent tail that short
        // would hardly move the RMS of the whole clip, so it is measured by itself, with a wider
        // tolerance.
        EXPECT_NEAR(media_test::Rms(*clip, c.frames - 441, c.frames), kToneRms, 0.01);
    }
}

TEST_F(RecordHelperTest, StopLogsTheRecordingAndTheTrimAndCallsBackBeforeReturning) {
    EXPECT_EQ(RecordHelper::LengthSec(), 30);
    RecordHelper::StartRecording(RecordHelper::LengthSec());
    t.StepSeconds(1);
    bool called = false;
    RecordHelper::StopRecording([&called](std::shared_ptr<AudioClip>) { called = true; });
    EXPECT_TRUE(called);
    // The default 30 seconds make a clip of 31, and 31 x 44100 = 1367100 samples are read. One
    // second was recorded, so 44100 of them are kept.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"clip: Microphone", "length: 31", "channels: 1", "samples: 1367100",
                                        "position: 44100", "soundData: 1367100", "newData: 44100"}));
    // The callback may be left out.
    RecordHelper::StartRecording(2);
    RecordHelper::StopRecording({});
}

TEST_F(RecordHelperTest, WithNothingRecordedTheCallerGetsOneSilentFrame) {
    struct Case {
        std::string name;
        bool microphone;
        bool start;
    };
    const std::vector<Case> cases{{"stopped before the first sample", true, true},
                                  {"no microphone", false, true},
                                  {"never started", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With an engine of its own, the "never started" case cannot inherit a recording from the
        // case before it.
        testing_support::TestEngine fresh;
        MicrophoneFeed::Current().SetPresent(c.microphone);
        log.Clear();
        if (c.start) RecordHelper::StartRecording(10);
        const auto clip = Stop();
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->IsAlive());
        // One frame instead of an empty clip or null, so the caller can use the result without a
        // special case. It must be a plain outcome, hence no warning or error in the log.
        EXPECT_EQ(clip->Samples(), 1);
        EXPECT_EQ(clip->Frequency(), kRate);
        ASSERT_EQ(clip->Data().size(), 1u);
        EXPECT_EQ(clip->Data()[0], 0.0f);
        EXPECT_TRUE(Complaints(log.Lines()).empty());
    }
}

TEST_F(RecordHelperTest, HasMicrophoneLogsEachDevice) {
    EXPECT_TRUE(RecordHelper::HasMicrophone());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Microphone.device: Built-in Microphone"});
    log.Clear();
    // The same engine is asked again after the device is gone, so the answer has to follow the
    // present state and not the first call's.
    MicrophoneFeed::Current().SetPresent(false);
    EXPECT_FALSE(RecordHelper::HasMicrophone());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RecordHelperTest, TheTrimmedClipStaysTheCallers) {
    RecordHelper::StartRecording(5);
    t.StepSeconds(1);
    const auto first = Stop();
    // A new recording, and a stop too many, leave the clip handed out alone.
    RecordHelper::StartRecording(5);
    t.StepSeconds(0.5);
    const auto second = Stop();
    // This stop has nothing to end, so it yields a different clip from the second one. The checks
    // on both earlier clips come after it on purpose: they show that their samples survived.
    const auto extra = Stop();
    for (const auto& clip : {first, second}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->IsAlive());
        EXPECT_NEAR(media_test::Rms(*clip, 0, clip->Samples()), kToneRms, 0.002);
    }
    EXPECT_EQ(first->Samples(), kRate);
    EXPECT_EQ(second->Samples(), kRate / 2);
    EXPECT_NE(extra, second);
}

TEST_F(RecordHelperTest, LengthSecBelongsToTheEngine) {
    RecordHelper::SetLengthSec(10);
    EXPECT_EQ(RecordHelper::LengthSec(), 10);
    // Restarting brings back the default of 30, so a length set in one run does not leak into the
    // next.
    t.Restart();
    EXPECT_EQ(RecordHelper::LengthSec(), 30);
}

}  // namespace
