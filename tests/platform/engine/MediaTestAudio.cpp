/*
 * Checks that audio clips guard their sample storage and that audio sources play them on time. The
 * clip tests need no engine: they write and read interleaved values, then compare whole buffers.
 * The source tests share a fixture holding a test engine and a one-second clip; they attach
 * sources to scene objects, advance virtual frames and look at the playing state and time. Flags
 * and clips are set before the first step, because that step is when playing on awake begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using engine::AudioClip;
using engine::AudioSource;
using testing_support::TestEngine;

TEST(AudioClip, GetAndSetDataStayInsideTheClip) {
    // 10 frames of 2 channels: 20 values, 1..20.
    std::vector<float> values(20);
    std::iota(values.begin(), values.end(), 1.0f);
    struct Case {
        int offset;
        std::size_t count;
        bool ok;
    };
    // Offsets count frames while counts are single values, so a case fits when offset * 2 + count
    // is at most 20. 5+10 ends exactly at 20, 5+11 reaches 21 and fails. An offset of 10 with
    // nothing to copy is still accepted, but 11 is refused even though the count is zero.
    const std::vector<Case> cases{{0, 20, true},  {5, 10, true}, {9, 2, true},   {10, 0, true},
                                  {5, 11, false}, {9, 3, false}, {11, 0, false}, {-1, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.count));
        // A new clip for each case keeps the patch written further down from leaking into the next
        // case.
        auto clip = AudioClip::Create("clip", 10, 2, 8000);
        ASSERT_TRUE(clip->SetData(values, 0));
        // The value -7 occurs nowhere in the clip, so a partial copy before a refusal would show
        // up.
        std::vector<float> out(c.count, -7.0f);
        EXPECT_EQ(clip->GetData(out, c.offset), c.ok);
        std::vector<float> expectedOut(c.count, -7.0f);  // nothing copied on failure
        if (c.ok) std::copy_n(values.begin() + c.offset * 2, c.count, expectedOut.begin());
        EXPECT_EQ(out, expectedOut);

        const std::vector<float> patch(c.count, 0.5f);
        EXPECT_EQ(clip->SetData(patch, c.offset), c.ok);
        std::vector<float> expectedData = values;  // nothing written on failure
        if (c.ok) std::fill_n(expectedData.begin() + c.offset * 2, c.count, 0.5f);
        EXPECT_EQ(std::vector<float>(clip->Data().begin(), clip->Data().end()), expectedData);
    }

    auto clip = AudioClip::Create("clip", 10, 2, 8000);
    EXPECT_EQ(clip->Samples(), 10);
    // The length follows from frames, not values: 10 / 8000 is 0.00125 s, although 20 values are
    // stored.
    EXPECT_DOUBLE_EQ(clip->Length(), 10.0 / 8000);
    EXPECT_THROW(AudioClip::Create("bad", 0, 1, 44100), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("bad", 10, 0, 44100), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("bad", 10, 1, 0), std::invalid_argument);

    // The shared pointer still holds the object after this, so a destroyed clip must answer calls:
    // it reports zero sizes and refuses transfers instead of throwing.
    engine::DestroyAsset(clip);
    EXPECT_FALSE(clip->IsAlive());
    EXPECT_EQ(clip->Samples(), 0);
    EXPECT_EQ(clip->Length(), 0.0);
    std::vector<float> one(1);
    EXPECT_FALSE(clip->GetData(one, 0));
    EXPECT_FALSE(clip->SetData(one, 0));
}

TEST(AudioClip, SamplesNeverWrittenReadAsSilence) {
    // Small and large clips (a large one is mapped in lazily), whole and beside a write.
    for (const int frames : {2, 1000, 44100 * 60}) {
        SCOPED_TRACE(frames);
        auto clip = AudioClip::Create("clip", frames, 2, 44100);
        const auto data = clip->Data();
        ASSERT_EQ(data.size(), static_cast<std::size_t>(frames) * 2);
        EXPECT_TRUE(std::all_of(data.begin(), data.end(), [](float v) { return v == 0.0f; }));
        // Offset frames - 1 with two values fills exactly the last stereo frame. With 2 frames
        // that is values 2 and 3, leaving frame 0 as the unwritten neighbour that is read back
        // next.
        ASSERT_TRUE(clip->SetData(std::vector<float>{0.5f, -0.5f}, frames - 1));
        std::vector<float> first(2, -7.0f);
        ASSERT_TRUE(clip->GetData(first, 0));
        EXPECT_EQ(first, (std::vector<float>{0.0f, 0.0f}));
    }
}

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // 44100 frames at 44100 Hz make one second, which is 60 steps of the test engine.
    AudioSourceTest() : clip(AudioClip::Create("one-second", 44100, 1, 44100)) {}

    // The flag is set after the component was added but before any step, which is early enough to
    // stop an automatic start. The scene object owns the source, so the returned reference must
    // not outlive it.
    AudioSource& MakeSource(bool playOnAwake) {
        auto& source = t->CreateObject("Speaker").AddComponent<AudioSource>();
        source.SetPlayOnAwake(playOnAwake);
        return source;
    }

    TestEngine t;
    std::shared_ptr<AudioClip> clip;
};

}  // namespace

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOnVirtualTime) {
    testing_support::LogCapture log;
    auto& source = MakeSource(false);
    source.SetClip(clip);
    t.Step();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    t.StepSeconds(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5, 1e-9);
    // Half a second was 30 frames, so 29 more reach 59/60 s, the last frame in which the clip
    // still sounds. The next step completes the second and rewinds the time to 0.
    t.Step(29);
    EXPECT_TRUE(source.IsPlaying());
    t.Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    EXPECT_EQ(source.DebugState(), "");
    // Audio ignores the time scale.
    t->GetTime().SetTimeScale(0.5);
    // A source that followed scaled time would be only halfway through after this second.
    source.Play();
    t.StepSeconds(1.0);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioSourceTest, LoopsPausesAndStops) {
    auto& source = MakeSource(false);
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    // 2.25 s on a one-second loop is two full passes plus 0.25 s.
    t.StepSeconds(2.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25, 1e-6);
    EXPECT_EQ(source.DebugState(), "audio playing");

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    t.StepSeconds(1.0);
    // A full second passes while paused, and resuming continues from 0.25 to 0.75, so paused time
    // is not caught up.
    EXPECT_NEAR(source.Time(), 0.25, 1e-6);
    source.UnPause();
    t.StepSeconds(0.5);
    EXPECT_NEAR(source.Time(), 0.75, 1e-6);

    // Turning the loop off lets it run to the end.
    source.SetLoop(false);
    // Only 0.25 s of the current pass is left, so half a second runs past the end.
    t.StepSeconds(0.5);
    EXPECT_FALSE(source.IsPlaying());

    // A position set while stopped is kept by Play, which starts at 0.9 and not at 0. Stop, in
    // contrast, rewinds.
    source.SetTime(0.9);
    source.Play();
    t.StepSeconds(0.05);
    EXPECT_NEAR(source.Time(), 0.95, 1e-6);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsInTheFirstFrameWithTheAssembledClip) {
    auto& awake = MakeSource(true);
    awake.SetClip(clip);  // set after adding, as an assembly does
    auto& quiet = MakeSource(false);
    quiet.SetClip(clip);
    // Adding the component and giving it a clip starts nothing by itself; the first step does.
    EXPECT_FALSE(awake.IsPlaying());
    t.Step();
    EXPECT_TRUE(awake.IsPlaying());
    EXPECT_FALSE(quiet.IsPlaying());

    // Disabling stops it; enabling again plays it from the start.
    t.StepSeconds(0.5);
    awake.SetEnabled(false);
    EXPECT_FALSE(awake.IsPlaying());
    // No step is needed here: enabling restarts the source at once, and its earlier half second is
    // forgotten.
    awake.SetEnabled(true);
    EXPECT_TRUE(awake.IsPlaying());
    EXPECT_DOUBLE_EQ(awake.Time(), 0.0);

    // A different clip stops it; a destroyed clip ends it.
    awake.SetClip(AudioClip::Create("other", 100, 1, 100));
    // Changing the clip does not start the new one, even with play on awake set, so Play has to be
    // called.
    EXPECT_FALSE(awake.IsPlaying());
    awake.Play();
    EXPECT_TRUE(awake.IsPlaying());
    engine::DestroyAsset(awake.Clip());
    EXPECT_FALSE(awake.IsPlaying());
    t.Step();
    EXPECT_FALSE(awake.IsPlaying());
}

TEST_F(AudioSourceTest, ShowingAPanelOfSourcesStartsOnlyThoseThatPlayOnAwake) {
    // A panel of 32 page sources, hidden while the scene is assembled, shown, hidden and shown
    // again: sources set not to play on awake stay silent each time; the default plays them all.
    for (const bool playOnAwake : {false, true}) {
        SCOPED_TRACE(playOnAwake ? "play on awake" : "not on awake");
        auto& panel = t->CreateObject("Pages");
        std::vector<AudioSource*> sources;
        for (int page = 1; page <= 32; ++page) {
            auto& source = panel.CreateChild("ReadPage #" + std::to_string(page)).AddComponent<AudioSource>();
            EXPECT_TRUE(source.PlayOnAwake()) << "on by default";
            EXPECT_FALSE(source.Loop()) << "off by default";
            if (!playOnAwake) source.SetPlayOnAwake(false);
            source.SetClip(clip);
            sources.push_back(&source);
        }
        // Hidden before any step has run, so the default sources get no chance to start early.
        panel.SetActive(false);
        t.Step();
        const auto playing = [&] {
            return std::count_if(sources.begin(), sources.end(), [](auto* s) { return s->IsPlaying(); });
        };
        EXPECT_EQ(playing(), 0) << "hidden";
        // Two rounds show that play on awake applies to every showing, not just the first.
        for (int show = 0; show < 2; ++show) {
            panel.SetActive(true);
            t.Step();
            EXPECT_EQ(playing(), playOnAwake ? 32 : 0) << "show " << show + 1;
            panel.SetActive(false);
            EXPECT_EQ(playing(), 0) << "hiding stops them";
            t.Step();
        }
        // One page played from code plays once and ends.
        panel.SetActive(true);
        t.Step();
        // In the play-on-awake pass all 32 are sounding by now, so they are silenced to leave one
        // source to count.
        for (auto* s : sources) s->Stop();
        sources[3]->Play();
        t.StepSeconds(0.5);
        EXPECT_EQ(playing(), 1);
        // 1.1 s in total is past the one-second clip, and looping is off by default.
        t.StepSeconds(0.6);
        EXPECT_EQ(playing(), 0);
        // The step after the destroy lets the panel go before the next pass builds another. The
        // raw pointers in sources must not be used beyond this point.
        t->Destroy(panel);
        t.Step();
    }
}
