/*
 * Feeds known sounds to a simulated microphone, steps the engine by frames or by exact sample
 * counts, and compares the level the meter reports with one worked out by hand. The level is read
 * through a static call, while the label and the fill image show it on screen. The other tests
 * follow who holds the microphone: the meter gives it up on losing focus, on being disabled, on an
 * explicit stop and to a recording, and each of these has its own rule for starting again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "codec/Wav.h"
#include "engine/Engine.h"
#include "engine/Microphone.h"
#include "engine/MicrophoneFeed.h"
#include "engine/SceneObject.h"
#include "media/MediaTestSupport.h"
#include "media/common/MicrophoneInput.h"
#include "media/helper/RecordHelper.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::Microphone;
using engine::MicrophoneFeed;
using media_test::Complaints;
using vexo::common::MicrophoneInput;
using vexo::helper::RecordHelper;

namespace {

// 44100 / 128 Hz: a whole number of cycles in the meter's window of 128 samples, so the window's
// RMS is exactly the sine's.
constexpr double kWindowHz = 44100.0 / 128.0;

// The level of a sine peaking at `dbfs`: 20 log10((peak / sqrt 2) / 0.1).
double SineLevel(double dbfs) {
    // In short, dbfs - 3.01 + 20. For -6 the peak is 0.5012, its RMS 0.3544, which is 3.544 times
    // the reference of 0.1, giving 10.99 dB.
    return 20.0 * std::log10(std::pow(10.0, dbfs / 20.0) / std::sqrt(2.0) / 0.1);
}

// The engine is declared before the log capture, so it is built first and destroyed last. The
// image and text pointers stay null until AddMeter runs and point into objects of that engine.
class MicrophoneInputTest : public ::testing::Test {
protected:
    MicrophoneFeed& Feed() { return MicrophoneFeed::Current(); }

    // Puts the image, the text and the meter on one object. A test that wants a sound or a missing
    // device from the first frame sets up the feed before calling this.
    MicrophoneInput& AddMeter() {
        auto& object = t->CreateObject("Meter");
        image = &object.AddComponent<ui::Image>();
        text = &object.AddComponent<ui::Text>();
        return object.AddComponent<MicrophoneInput>(image, text);
    }

    testing_support::TestEngine t;
    testing_support::LogCapture log;
    ui::Image* image = nullptr;
    ui::Text* text = nullptr;
};

TEST_F(MicrophoneInputTest, LevelIsDecibelsAboveAnRmsOfATenth) {
    // A full-scale square wave, heard from a WAV file.
    const testing_support::TempDir dir;
    std::vector<float> square(44100);
    // Runs of 50 samples at +1 and 50 at -1. Each sample has magnitude 1, so the RMS is 1 wherever
    // the window falls, and 20 log10(1 / 0.1) is 20 dB.
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 == 0 ? 1.0f : -1.0f;
    ASSERT_TRUE(
        base::Files::WriteAllBytesAtomic(dir.Path() / "square.wav", codec::EncodeWav16(square, 1, 44100)));

    struct Case {
        std::string name;
        std::function<void(MicrophoneFeed&)> sound;
        double level;
        std::string shown;
    };
    // Tone takes the peak in dBFS, so an RMS of 0.1 is asked for as a peak of 0.1414, about -16.99
    // dBFS. Silence has no logarithm and shows up as the floor of -160.
    const std::vector<Case> cases{
        {"silence", [](MicrophoneFeed& f) { f.Silence(); }, -160, "-160.00 dB"},
        {"RMS 0.1", [](MicrophoneFeed& f) { f.Tone(4 * kWindowHz, 20 * std::log10(0.1 * std::sqrt(2.0))); },
         0, "0.00 dB"},
        {"-6 dBFS sine", [](MicrophoneFeed& f) { f.Tone(4 * kWindowHz, -6); }, SineLevel(-6), "10.99 dB"},
        {"full-scale square", [&dir](MicrophoneFeed& f) { ASSERT_TRUE(f.File(dir.Path() / "square.wav")); },
         20, "20.00 dB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case keeps the previous sound out of the window. The feed is
        // fetched after it is built, so the sound goes to the engine that is stepped below.
        testing_support::TestEngine fresh;
        c.sound(MicrophoneFeed::Current());
        auto& object = fresh->CreateObject("Meter");
        auto& fill = object.AddComponent<ui::Image>();
        auto& label = object.AddComponent<ui::Text>();
        object.AddComponent<MicrophoneInput>(&fill, &label);
        fresh.Step(3);
        EXPECT_NEAR(MicrophoneInput::MicLoudness(), c.level, 0.01);
        EXPECT_EQ(label.GetText(), c.shown);
        // The fill is the level as it is, so empty at 0 dB and below and full from 1 dB up.
        EXPECT_NEAR(fill.FillAmount(), c.level >= 1 ? 1.0f : 0.0f, 1e-4);
    }
    EXPECT_TRUE(Complaints(log.Lines()).empty());
}

TEST_F(MicrophoneInputTest, FewerThanAWindowOfSamplesReadsAsZeroNotSilence) {
    AddMeter();
    // An arbitrary value, so that the zero expected below has to be written by the meter and
    // cannot be left over from the start.
    MicrophoneInput::SetMicLoudness(42);
    t->Step(128.0 / 44100);  // 128 samples written, one short of the window and its margin
    EXPECT_EQ(MicrophoneInput::MicLoudness(), 0.0f);
    EXPECT_EQ(text->GetText(), "0.00 dB");
    // Now 130 samples are written, enough for a window. The feed was given no sound, so the
    // reading drops from the "no measurement" zero to the silence floor.
    t->Step(2.0 / 44100);
    EXPECT_EQ(MicrophoneInput::MicLoudness(), -160.0f);
}

TEST_F(MicrophoneInputTest, LosingFocusStopsTheMeterAndRegainingItRestartsIt) {
    Feed().Tone(4 * kWindowHz, -6);
    auto& meter = AddMeter();
    EXPECT_EQ(meter.Device(), MicrophoneFeed::kDeviceName);
    t.Step(2);
    ASSERT_TRUE(Microphone::IsRecording(""));

    // Regaining a focus it never lost starts nothing new.
    t->QueueFocus(true);
    t.Step();
    // The log was not cleared after the meter started, so this also shows that the first start
    // writes no line. "Init Mic" appears when focus brings the microphone back.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Focus"});
    log.Clear();

    t->QueueFocus(false);
    t.Step();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Pause", "Stop Mic"}));
    EXPECT_FALSE(Microphone::IsRecording(""));
    // Losing focus clears the initialized flag, which is what lets the next focus start the
    // microphone again.
    EXPECT_FALSE(meter.IsInitialized());
    EXPECT_EQ(MicrophoneInput::MicLoudness(), 0.0f);
    log.Clear();

    t->QueueFocus(true);
    // Several frames, because the restarted recording has to gather a full window before a level
    // can be read.
    t.Step(3);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Focus", "Init Mic"}));
    EXPECT_TRUE(Microphone::IsRecording(""));
    EXPECT_NEAR(MicrophoneInput::MicLoudness(), SineLevel(-6), 0.01);
}

TEST_F(MicrophoneInputTest, DisablingTheMeterEndsItsRecording) {
    auto& meter = AddMeter();
    t.Step();
    meter.SetEnabled(false);
    EXPECT_FALSE(Microphone::IsRecording(""));
    // Unlike a loss of focus, disabling ends the recording but keeps the meter initialized.
    // Enabling starts it again at once, with no frame in between.
    EXPECT_TRUE(meter.IsInitialized());
    meter.SetEnabled(true);
    EXPECT_TRUE(Microphone::IsRecording(""));
}

TEST_F(MicrophoneInputTest, WithoutAMicrophoneTheMeterReadsZeroAndComplainsOfNothing) {
    Feed().SetPresent(false);
    auto& meter = AddMeter();
    t.Step(10);
    // Zero, not -160: with no device nothing is measured, and the meter must not report that as
    // silence.
    EXPECT_EQ(MicrophoneInput::MicLoudness(), 0.0f);
    EXPECT_EQ(text->GetText(), "0.00 dB");
    EXPECT_EQ(meter.Device(), "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MicrophoneInputTest, ARecordingTakesTheDeviceAndTheMeterResumesAfterIt) {
    Feed().Tone(4 * kWindowHz, -6);
    auto& meter = AddMeter();
    t.Step(3);
    ASSERT_NEAR(MicrophoneInput::MicLoudness(), SineLevel(-6), 0.01);

    RecordHelper::StartRecording(10);
    t.Step(30);
    // The meter neither measures the recording's clip nor stops it, not even when disabled.
    EXPECT_EQ(MicrophoneInput::MicLoudness(), 0.0f);
    // Enabling normally starts the microphone, so this would cut the recording short if the meter
    // did not notice that someone else holds the device.
    meter.SetEnabled(false);
    meter.SetEnabled(true);
    t.Step(30);
    EXPECT_EQ(MicrophoneInput::MicLoudness(), 0.0f);
    std::shared_ptr<engine::AudioClip> clip;
    RecordHelper::StopRecording([&clip](std::shared_ptr<engine::AudioClip> c) { clip = std::move(c); });
    ASSERT_NE(clip, nullptr);
    // Two runs of 30 frames at 735 samples each, 44100 in all. A stop or restart by the meter
    // halfway would leave fewer.
    EXPECT_EQ(clip->Samples(), 60 * 735);

    // Nobody restarts the meter here: once the recording lets go of the device, it takes it back
    // by itself.
    t.Step(3);
    EXPECT_TRUE(Microphone::IsRecording(""));
    EXPECT_NEAR(MicrophoneInput::MicLoudness(), SineLevel(-6), 0.01);
}

TEST_F(MicrophoneInputTest, AnExplicitStopHoldsUntilTheMeterIsEnabledOrRegainsFocus) {
    struct Case {
        std::string name;
        std::function<void(testing_support::TestEngine&, MicrophoneInput&)> startAgain;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases{
        {"enabled again",
         [](testing_support::TestEngine&, MicrophoneInput& m) {
             m.SetEnabled(false);
             m.SetEnabled(true);
         },
         {}},
        {"focus regained",
         [](testing_support::TestEngine& e, MicrophoneInput&) { e->QueueFocus(true); },
         {"Focus", "Init Mic"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestEngine fresh;
        testing_support::LogCapture lines;
        MicrophoneFeed::Current().Tone(4 * kWindowHz, -6);
        // Added without an image or a text: the meter measures without them.
        auto& meter = fresh->CreateObject("Meter").AddComponent<MicrophoneInput>();
        fresh.Step(3);
        ASSERT_NEAR(MicrophoneInput::MicLoudness(), SineLevel(-6), 0.01);

        meter.StopMicrophone();
        // Half a second in which the meter could restart by itself, as it does after a recording.
        // An explicit stop must outlast it.
        fresh.Step(30);
        EXPECT_FALSE(Microphone::IsRecording(""));
        EXPECT_FALSE(meter.IsInitialized());
        EXPECT_EQ(MicrophoneInput::MicLoudness(), 0.0f);

        c.startAgain(fresh, meter);
        fresh.Step(3);
        EXPECT_TRUE(Microphone::IsRecording(""));
        EXPECT_TRUE(meter.IsInitialized());
        EXPECT_NEAR(MicrophoneInput::MicLoudness(), SineLevel(-6), 0.01);
        // Compared from the engine's start, so the first start, the explicit stop and the enabling
        // must all have logged nothing.
        EXPECT_EQ(lines.Lines(), c.logged);
    }
}

TEST_F(MicrophoneInputTest, AWindowAcrossTheLoopsEndReadsTheNewestSamples) {
    // Frames land the write position just past the loop's end: the window of 128 samples ending
    // two before it then starts near the clip's end and goes on at its start.
    const int loop = MicrophoneInput::LoopLengthSec * MicrophoneInput::Frequency;
    // The values surround the points where the split changes. At 64 past the end, 65 samples of
    // the window lie at the clip's end and 63 at its start; 129 is the first position where the
    // whole window lies after the wrap.
    for (const int past : {0, 1, 64, 127, 128, 129, 130, 2000}) {
        SCOPED_TRACE("written " + std::to_string(past) + " past the loop's end");
        testing_support::TestEngine fresh;
        MicrophoneFeed::Current().Tone(4 * kWindowHz, -6);
        fresh->CreateObject("Meter").AddComponent<MicrophoneInput>();
        fresh->Step((loop - 1000) / 44100.0);
        ASSERT_NEAR(MicrophoneInput::MicLoudness(), SineLevel(-6), 0.01);
        fresh->Step((1000 + past) / 44100.0);
        // Confirms that the seconds came out as the intended number of samples. Otherwise the
        // window would not sit where the case says it does.
        ASSERT_EQ(Microphone::GetPosition(""), past);
        EXPECT_NEAR(MicrophoneInput::MicLoudness(), SineLevel(-6), 0.01);
    }
}

TEST_F(MicrophoneInputTest, TheMeterLoopsOverAFewSecondsOnly) {
    // Only the newest window is ever read: a long loop would only hold memory.
    Feed().Tone(4 * kWindowHz, -6);
    AddMeter();
    t.Step();
    const int frames = 10 * 60;
    int wraps = 0;
    int last = 0;
    for (int i = 0; i < frames; ++i) {
        t.Step();
        const int position = Microphone::GetPosition("");
        // A position lower than the last one means a wrap. This works because a frame advances by
        // 735 samples, far less than the loop.
        wraps += position < last ? 1 : 0;
        last = position;
        ASSERT_NEAR(MicrophoneInput::MicLoudness(), SineLevel(-6), 0.01) << "frame " << i;
    }
    // Ten seconds are 441000 samples, so two wraps are possible only if the loop is about five
    // seconds or shorter.
    EXPECT_GE(wraps, 2) << "ten seconds wrap a loop of a few seconds";
}

}  // namespace
