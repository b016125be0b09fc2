#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "codec/Mp3Decoder.h"
#include "codec/Mp3Encoder.h"
#include "engine/AudioClip.h"
#include "engine/AudioClipReader.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "support/TestEngine.h"
#include "support/VoiceSamples.h"

using engine::AudioClip;
using engine::AudioSource;
using testing_support::TestEngine;

namespace {

// The recorder's rate; the MP3 carries the rate the encoder picks for it.
constexpr int kRate = 44100;

// One second of a tone whose pitch rises, so that every stretch of it differs from the others.
std::shared_ptr<const base::Bytes> Mp3Sweep(int channels = 1) {
    codec::WavData pcm{channels, kRate, {}};
    for (int i = 0; i < kRate; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double phase = 2 * std::numbers::pi * (300 * t + 400 * t * t);
        for (int c = 0; c < channels; ++c)
            pcm.samples.push_back(static_cast<float>(0.5 * std::sin(phase + c)));
    }
    return std::make_shared<const base::Bytes>(*codec::EncodeMp3(pcm));
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected,
                const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    float worst = 0;
    for (std::size_t i = 0; i < actual.size(); ++i)
        worst = std::max(worst, std::abs(actual[i] - expected[i]));
    EXPECT_LT(worst, 1e-5f) << what;
}

std::vector<float> Slice(const std::vector<float>& all, std::size_t from, std::size_t count) {
    return {all.begin() + static_cast<std::ptrdiff_t>(from),
            all.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

}  // namespace

TEST(CompressedClip, KeepsItsMp3AndReadsAsTheWholeDecode) {
    TestEngine t;
    const auto mp3 = Mp3Sweep(2);
    const auto whole = codec::DecodeMp3(*mp3);
    ASSERT_TRUE(whole.has_value());
    const auto clip = AudioClip::CreateCompressed("page-1", mp3);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsCompressed());
    EXPECT_EQ(clip->CompressedData(), mp3) << "shared, not copied";
    EXPECT_EQ(clip->Name(), "page-1");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), whole->frequency);
    EXPECT_EQ(static_cast<std::size_t>(clip->Samples()) * 2, whole->samples.size());

    // Ranges decode on their own; the clip stays compressed.
    const int frames = clip->Samples();
    for (const int offset : {0, 1, frames / 2, frames - 300}) {
        std::vector<float> out(600);
        ASSERT_TRUE(clip->GetData(out, offset));
        ExpectNear(out, Slice(whole->samples, static_cast<std::size_t>(offset) * 2, 600),
                   "from frame " + std::to_string(offset));
    }
    std::vector<float> odd(3);
    ASSERT_TRUE(clip->GetData(odd, 10)) << "a part of a frame at the end";
    ExpectNear(odd, Slice(whole->samples, 20, 3), "part frame");
    std::vector<float> tooMany(602);
    EXPECT_FALSE(clip->GetData(tooMany, frames - 300));
    EXPECT_FALSE(clip->GetData(odd, -1));
    EXPECT_TRUE(clip->IsCompressed());

    // Data decompresses it for good; writing works on the samples.
    ExpectNear(std::vector<float>(clip->Data().begin(), clip->Data().end()), whole->samples, "all of it");
    EXPECT_FALSE(clip->IsCompressed());
    EXPECT_EQ(clip->CompressedData(), nullptr);
    const std::vector<float> loud(4, 0.9f);
    ASSERT_TRUE(clip->SetData(loud, 5));
    std::vector<float> back(4);
    ASSERT_TRUE(clip->GetData(back, 5));
    EXPECT_EQ(back, loud);

    // SetData on a compressed clip decompresses it first; a destroyed one reads nothing.
    const auto other = AudioClip::CreateCompressed("page-2", mp3);
    ASSERT_TRUE(other->SetData(loud, 0));
    EXPECT_FALSE(other->IsCompressed());
    EXPECT_EQ(std::vector<float>(other->Data().begin(), other->Data().begin() + 4), loud);
    const auto third = AudioClip::CreateCompressed("page-3", mp3);
    engine::DestroyAsset(third);
    EXPECT_FALSE(third->IsAlive());
    EXPECT_EQ(third->CompressedData(), nullptr);
    EXPECT_FALSE(third->GetData(odd, 0));
}

TEST(CompressedClip, EveryRangeOfARecordingIsThatOfTheWholeDecode) {
    // Mono recordings at the recorder's 44.1 kHz, kept as the encoder's 22.05 kHz MP3, whose small
    // frames draw on audio data from up to 20 frames back.
    struct Case {
        const char* name;
        std::shared_ptr<const base::Bytes> mp3;
    };
    const std::vector<Case> cases{
        {"a sweep", Mp3Sweep()},
        {"a voice", std::make_shared<const base::Bytes>(
                        *codec::EncodeMp3({1, kRate, testing_support::VoiceSamples(kRate, 3)}))},
    };
    constexpr std::size_t kRun = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto whole = codec::DecodeMp3(*c.mp3);
        ASSERT_TRUE(whole.has_value());
        const auto clip = AudioClip::CreateCompressed("page-4", c.mp3);
        ASSERT_NE(clip, nullptr);
        ASSERT_EQ(clip->Frequency(), whole->frequency);
        ASSERT_EQ(static_cast<std::size_t>(clip->Samples()), whole->samples.size());
        for (int offset = 0; offset + static_cast<int>(kRun) <= clip->Samples(); offset += 613) {
            std::vector<float> out(kRun);
            ASSERT_TRUE(clip->GetData(out, offset));
            ExpectNear(out, Slice(whole->samples, static_cast<std::size_t>(offset), kRun),
                       "from frame " + std::to_string(offset));
        }
        EXPECT_TRUE(clip->IsCompressed());
    }
}

TEST(CompressedClip, BytesWithoutMp3AudioMakeNoClip) {
    const auto mp3 = Mp3Sweep();
    for (const auto& bytes :
         {base::Bytes{}, base::Bytes(5000, 0), base::Bytes(mp3->begin(), mp3->begin() + 100)})
        EXPECT_EQ(AudioClip::CreateCompressed("bad", std::make_shared<const base::Bytes>(bytes)), nullptr);
    EXPECT_EQ(AudioClip::CreateCompressed("none", nullptr), nullptr);
}

TEST(CompressedClip, ADamagedStreamReadsToItsCountedEndWithoutBreaking) {
    TestEngine t;
    auto damaged = std::make_shared<base::Bytes>(*Mp3Sweep());
    // A stretch of garbage in the middle of the frames.
    for (std::size_t i = damaged->size() / 2; i < damaged->size() / 2 + 700; ++i)
        (*damaged)[i] = static_cast<std::uint8_t>(i * 37);
    const auto clip = AudioClip::CreateCompressed("page-9", damaged);
    ASSERT_NE(clip, nullptr);
    engine::AudioClipReader reader(*clip);
    std::vector<float> all(static_cast<std::size_t>(clip->Samples()) + 100);
    EXPECT_EQ(reader.Read(all), clip->Samples());
    EXPECT_EQ(reader.Read(all), 0);
    EXPECT_TRUE(
        std::all_of(all.begin(), all.end(), [](float v) { return std::isfinite(v) && std::abs(v) <= 1; }));
}

namespace {

// A source on a one-second sweep, either as samples or kept compressed, stepped at 60 frames a
// second.
struct PlayerScene {
    explicit PlayerScene(bool compressed) {
        const auto mp3 = Mp3Sweep();
        const auto decoded = codec::DecodeMp3(*mp3);
        whole = decoded->samples;
        rate = decoded->frequency;
        if (compressed) {
            clip = AudioClip::CreateCompressed("page-1", mp3);
        } else {
            clip = AudioClip::Create("page-1", static_cast<int>(whole.size()), 1, rate);
            clip->SetData(whole, 0);
        }
        source = &t->CreateObject("Page").AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip);
        t.Step();
    }

    // The last `n` samples the source reports.
    std::vector<float> Output(std::size_t n) const {
        std::vector<float> out(n);
        source->GetOutputData(out, 0);
        return out;
    }
    // The frame the play has reached, as the source counts it.
    std::size_t PlayedTo() const { return static_cast<std::size_t>(std::floor(source->Time() * rate)); }

    TestEngine t;
    std::vector<float> whole;
    int rate = 0;  // the MP3's
    std::shared_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
};

}  // namespace

TEST(CompressedClip, ASourceDecodesAsItPlaysAndGivesWhatItPlayed) {
    for (const bool compressed : {true, false}) {
        SCOPED_TRACE(compressed ? "compressed" : "samples");
        PlayerScene s(compressed);
        EXPECT_EQ(s.Output(1024), std::vector<float>(1024, 0.0f)) << "nothing played yet";
        s.source->Play();
        s.t.Step(30);  // half a second
        ASSERT_TRUE(s.source->IsPlaying());
        std::size_t at = s.PlayedTo();
        ExpectNear(s.Output(1024), Slice(s.whole, at - 1024, 1024), "at 0.5 s");
        EXPECT_EQ(s.clip->IsCompressed(), compressed) << "playing never decompresses the clip";

        // A longer window than the source keeps starts with zeros.
        const auto wide = s.Output(AudioSource::OutputFrames + 10);
        EXPECT_EQ(std::vector<float>(wide.begin(), wide.begin() + 10), std::vector<float>(10, 0.0f));
        ExpectNear(std::vector<float>(wide.begin() + 10, wide.end()),
                   Slice(s.whole, at - AudioSource::OutputFrames, AudioSource::OutputFrames),
                   "widest window");

        // Moved, it reads on from where it was put.
        s.source->SetTime(0.2);
        s.t.Step(6);
        at = s.PlayedTo();
        ExpectNear(s.Output(1024), Slice(s.whole, at - 1024, 1024), "after a move to 0.2 s");

        // Looping: a window across the end holds the end and then the start.
        s.source->SetLoop(true);
        s.source->SetTime(0.9);
        s.t.Step(7);  // 0.9 s + 7/60 s: past the end by a little
        ASSERT_TRUE(s.source->IsPlaying());
        at = s.PlayedTo();
        ASSERT_LT(at, 1024u);
        std::vector<float> across = Slice(s.whole, s.whole.size() - (1024 - at), 1024 - at);
        const auto start = Slice(s.whole, 0, at);
        across.insert(across.end(), start.begin(), start.end());
        ExpectNear(s.Output(1024), across, "across the loop's end");

        // Stopped, it gives silence; a channel the clip lacks is silent; a negative one is refused.
        std::vector<float> one(8);
        s.source->GetOutputData(one, 1);
        EXPECT_EQ(one, std::vector<float>(8, 0.0f));
        EXPECT_THROW(s.source->GetOutputData(one, -1), std::invalid_argument);
        s.source->Stop();
        EXPECT_EQ(s.Output(256), std::vector<float>(256, 0.0f));
    }
}

TEST(CompressedClip, SourcesShareAClipEachAtItsOwnPlace) {
    PlayerScene s(true);
    auto& second = s.t->CreateObject("Other").AddComponent<AudioSource>();
    second.SetPlayOnAwake(false);
    second.SetClip(s.clip);
    s.source->Play();
    s.t.Step(12);
    second.Play();
    s.t.Step(24);
    std::vector<float> a(512), b(512);
    s.source->GetOutputData(a, 0);
    second.GetOutputData(b, 0);
    const auto first = s.PlayedTo();
    const auto other = static_cast<std::size_t>(std::floor(second.Time() * s.rate));
    EXPECT_GT(first, other + static_cast<std::size_t>(0.18 * s.rate));  // started 0.2 s later
    ExpectNear(a, Slice(s.whole, first - 512, 512), "the first source");
    ExpectNear(b, Slice(s.whole, other - 512, 512), "the second source");
    // A play runs to the clip's end and stops there.
    s.t.Step(60);
    EXPECT_FALSE(s.source->IsPlaying());
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_TRUE(s.clip->IsCompressed());
}
