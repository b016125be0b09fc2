/*
 * Drives the microphone through a simulated feed and measures what lands in the recorded clips. A
 * test picks a source on the feed, starts a recording and steps virtual time; each frame appends
 * its share of samples, which are then compared with the level the source should have. The feed
 * belongs to the device rather than to an engine run, so it survives a restart while recordings do
 * not. The recording functions are static and act on the current engine, so the test engine must
 * exist first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "base/Files.h"
#include "codec/Wav.h"
#include "engine/Engine.h"
#include "engine/Microphone.h"
#include "engine/MicrophoneFeed.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using engine::AudioClip;
using engine::Microphone;
using engine::MicrophoneFeed;
using testing_support::TestEngine;

namespace {

constexpr int kRate = 44100;
// Decibels to amplitude: 10^(-0.3) is about 0.501.
const double kMinus6Db = std::pow(10.0, -6.0 / 20.0);

// Covers the half-open range from..to of a mono clip, where a value index equals a frame index. An
// empty range gives 0 instead of dividing by zero. A sine of amplitude A yields A / sqrt(2),
// uniform noise A / sqrt(3).
double Rms(const AudioClip& clip, int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i) sum += double(clip.Data()[std::size_t(i)]) * clip.Data()[std::size_t(i)];
    return to > from ? std::sqrt(sum / (to - from)) : 0.0;
}

// Largest absolute value in from..to, or 0 for an empty range. A result of exactly 0 means that
// all samples there are silent.
float Peak(const AudioClip& clip, int from, int to) {
    float peak = 0;
    for (int i = from; i < to; ++i) peak = std::max(peak, std::abs(clip.Data()[std::size_t(i)]));
    return peak;
}

class MicrophoneTest : public ::testing::Test {
protected:
    // Looked up through the device on each call, so no reference to the feed is stored in the
    // fixture.
    MicrophoneFeed& Feed() { return MicrophoneFeed::Of(t->GetDevice()); }
    TestEngine t;
};

}  // namespace

TEST_F(MicrophoneTest, RecordsTheFeedAtTheFrameRate) {
    Feed().Tone(1000, -6);
    EXPECT_EQ(Microphone::Devices(), std::vector<std::string>{"Built-in Microphone"});
    auto clip = Microphone::Start("", false, 2, kRate);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), 2 * kRate);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_TRUE(Microphone::IsRecording(""));
    EXPECT_TRUE(Microphone::IsRecording("Built-in Microphone"));
    EXPECT_EQ(Microphone::GetPosition(""), 0);

    t.Step();
    EXPECT_EQ(Microphone::GetPosition(""), kRate / 60);  // 735 samples a frame at 60 fps
    // One frame has already run, so this brings the total to exactly 60 frames and 44100 samples.
    t.StepSeconds(1.0 - 1.0 / 60);
    const int position = Microphone::GetPosition("Built-in Microphone");
    EXPECT_EQ(position, kRate);
    EXPECT_NEAR(Rms(*clip, 0, position), kMinus6Db / std::sqrt(2.0), 0.002);
    EXPECT_NEAR(Peak(*clip, 0, position), kMinus6Db, 0.001);
    // A 1 kHz sine: 44.1 samples a cycle, so the value 11 samples in is near the peak.
    EXPECT_NEAR(clip->Data()[11], kMinus6Db * std::sin(2 * std::numbers::pi * 11 / 44.1), 1e-4);
    EXPECT_EQ(Peak(*clip, position, 2 * kRate), 0.0f);  // not written yet
}

TEST_F(MicrophoneTest, NonLoopingRecordingStopsWhenTheClipIsFull) {
    Feed().Tone(440, -12);
    auto clip = Microphone::Start("", false, 1, 16000);
    // 59 frames record about 15733 of the 16000 samples, so the clip is one frame short of full.
    t.Step(59);
    EXPECT_TRUE(Microphone::IsRecording(""));
    EXPECT_GT(Microphone::GetPosition(""), 15700);
    t.StepSeconds(0.5);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);   // reported as 0 once stopped
    // A -12 dB tone peaks near 0.25, and 100 samples hold more than two of its cycles, so 0.2 is
    // reached if the tail was written.
    EXPECT_GT(Peak(*clip, 15900, 16000), 0.2f);  // filled to the end

    // End keeps what was recorded.
    auto second = Microphone::Start("", false, 5, 16000);
    t.StepSeconds(0.5);
    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    t.StepSeconds(0.5);
    EXPECT_GT(Peak(*second, 0, 8000), 0.2f);
    // The clip has room for 5 s, but End came after 8000 samples; the half second that followed
    // must leave no trace.
    EXPECT_EQ(Peak(*second, 8000, 16000), 0.0f);
}

TEST_F(MicrophoneTest, LoopingRecordingWrapsAround) {
    Feed().Tone(1000, -6);
    auto clip = Microphone::Start("", true, 1, kRate);
    t.StepSeconds(1.5);
    EXPECT_TRUE(Microphone::IsRecording(""));
    // 1.5 s is 66150 samples, and 66150 - 44100 = 22050 is where writing continues after the wrap.
    EXPECT_EQ(Microphone::GetPosition(""), kRate / 2);
    // Start again: a fresh clip, position from 0, the old clip no longer written.
    const std::vector<float> old(clip->Data().begin(), clip->Data().end());
    auto fresh = Microphone::Start("Built-in Microphone", true, 1, kRate);
    EXPECT_NE(fresh, clip);
    t.Step();
    EXPECT_EQ(Microphone::GetPosition(""), kRate / 60);
    EXPECT_EQ(std::vector<float>(clip->Data().begin(), clip->Data().end()), old);
}

TEST_F(MicrophoneTest, TheDeviceKeepsAClipOnlyWhileItRecordsIntoIt) {
    // Ended, or replaced by a new recording: the old clip lives on only where its owner keeps it.
    struct Case {
        std::string name;
        std::function<void()> stop;
    };
    // Declared outside the loop so the replacement clip outlives its case and can be checked at
    // the end.
    std::shared_ptr<AudioClip> next;
    const std::vector<Case> cases{
        {"ended", [] { Microphone::End(""); }},
        {"started again", [&next] { next = Microphone::Start("", true, 1, kRate); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = Microphone::Start("", true, 1, kRate);
        t.Step(3);
        const std::weak_ptr<AudioClip> old = clip;
        // With the test's own reference gone, the weak pointer shows whether the recording still
        // holds the clip.
        clip.reset();
        ASSERT_FALSE(old.expired()) << "the recording writes into it";
        c.stop();
        // Checked before any step: the clip is released by the stop itself, not by the next frame.
        EXPECT_TRUE(old.expired());
        t.Step();
    }
    ASSERT_TRUE(next);
    EXPECT_TRUE(Microphone::IsRecording(""));
    // The second case left its replacement recording, and one step has run since then.
    EXPECT_EQ(Microphone::GetPosition(""), kRate / 60);
}

TEST_F(MicrophoneTest, RefusesWhatItCannotRecord) {
    testing_support::LogCapture log;
    EXPECT_EQ(Microphone::Start("USB Headset", false, 1, kRate), nullptr);
    EXPECT_EQ(Microphone::Start("", false, 0, kRate), nullptr);
    EXPECT_EQ(Microphone::Start("", false, 1, 0), nullptr);
    // One warning per refusal: an unknown device, a zero length and a zero rate.
    EXPECT_EQ(log.Count("Warning: Microphone:"), 3);

    Feed().SetPresent(false);
    EXPECT_TRUE(Microphone::Devices().empty());
    EXPECT_EQ(Microphone::Start("", false, 1, kRate), nullptr);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_TRUE(log.Contains("Warning: Microphone: this device has no microphone"));
}

TEST_F(MicrophoneTest, BlowIsALoudBurstThenThePreviousSourceAgain) {
    Feed().Tone(500, -20);
    auto clip = Microphone::Start("", false, 2, kRate);
    t.StepSeconds(0.5);
    Feed().Blow(0.5);
    EXPECT_EQ(Feed().Describe(), "tone 500 Hz -20 dBFS + blow");
    t.StepSeconds(1.0);
    // Half a second of samples, which splits the recording into tone, burst and tone again.
    const int q = kRate / 2;
    EXPECT_NEAR(Rms(*clip, 0, q), 0.1 / std::sqrt(2.0), 0.002);
    const double burst = Rms(*clip, q, 2 * q);
    EXPECT_NEAR(burst, 0.5 / std::sqrt(3.0), 0.01);  // uniform noise peaking at -6 dBFS
    // The bound fits noise alone; with the 0.1 tone added to it, samples could reach 0.6.
    EXPECT_LE(Peak(*clip, q, 2 * q), 0.5f);
    EXPECT_NEAR(Rms(*clip, 2 * q, 3 * q), 0.1 / std::sqrt(2.0), 0.002);
    EXPECT_FALSE(Feed().IsBlowing());
    EXPECT_EQ(Feed().CurrentSource(), MicrophoneFeed::Source::Tone);

    // The noise is the same on every device.
    TestEngine other;
    auto& otherFeed = MicrophoneFeed::Of(other->GetDevice());
    otherFeed.Blow(0.1);
    // 100 samples lie well within the 0.1 s burst of 4410. Both feeds are read directly, one owned
    // by a device and one standing alone.
    std::vector<float> a(100), b(100);
    otherFeed.Read(a, kRate);
    MicrophoneFeed fresh;
    fresh.Blow(0.1);
    fresh.Read(b, kRate);
    EXPECT_EQ(a, b);
}

TEST_F(MicrophoneTest, FilePlaysResampledThenFallsSilent) {
    testing_support::TempDir dir;
    // 0.25 s of a ramp at 22050 Hz, so each file sample is heard twice at 44100.
    std::vector<float> ramp(22050 / 4);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i % 100) / 100.0f;
    const auto path = dir.Path() / "voice.wav";
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(path, codec::EncodeWav16(ramp, 1, 22050)));
    // A file that cannot be opened is reported by the result and leaves the source at silence.
    EXPECT_FALSE(Feed().File(dir.Path() / "missing.wav"));
    EXPECT_EQ(Feed().CurrentSource(), MicrophoneFeed::Source::Silence);
    ASSERT_TRUE(Feed().File(path));

    auto clip = Microphone::Start("", false, 1, kRate);
    t.StepSeconds(0.5);
    // Clip samples 199 and 200 map to file samples 99 and 100, where the ramp drops from 0.99 to
    // 0, so a shift by one sample would be caught.
    for (int i : {0, 1, 2, 3, 199, 200})
        EXPECT_NEAR(clip->Data()[std::size_t(i)], ramp[std::size_t(i / 2)], 1e-4) << i;
    EXPECT_EQ(Peak(*clip, kRate / 4, kRate / 2), 0.0f);
    EXPECT_EQ(Feed().CurrentSource(), MicrophoneFeed::Source::Silence);
}

TEST(MicrophoneFeed, OutlivesARestartOnTheSameDevice) {
    TestEngine t;
    MicrophoneFeed::Of(t->GetDevice()).Tone(1000, -6);
    ASSERT_TRUE(Microphone::Start("", true, 1, kRate));
    t.StepSeconds(0.25);
    t.Restart();
    // A new run starts with no recording but hears the same microphone.
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    EXPECT_EQ(MicrophoneFeed::Current().Describe(), "tone 1000 Hz -6 dBFS");
    auto clip = Microphone::Start("", false, 1, kRate);
    t.StepSeconds(0.5);
    EXPECT_NEAR(Rms(*clip, 0, kRate / 2), kMinus6Db / std::sqrt(2.0), 0.002);

    // The absence of a microphone is also a property of the device and carries over to the next
    // run.
    MicrophoneFeed::Current().SetPresent(false);
    t.Restart();
    EXPECT_TRUE(Microphone::Devices().empty());
}
