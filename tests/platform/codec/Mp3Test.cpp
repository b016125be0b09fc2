#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "AudioFixtures.h"
#include "codec/Mp3Decoder.h"
#include "codec/Mp3Encoder.h"
#include "codec/Wav.h"
#include "support/VoiceSamples.h"

namespace {

using base::Bytes;
using codec::WavData;

// LAME's delay and padding are recorded in its tag and trimmed on decode; a decoder that missed
// them would be off by at least one 1152-sample frame.
constexpr long kLengthTolerance = 1152;

bool StartsWithFrameSync(const Bytes& mp3) {
    return mp3.size() >= 4 && mp3[0] == 0xFF && (mp3[1] & 0xE0) == 0xE0;
}

// Where a 4-character tag occurs within the first `limit` bytes, or npos.
std::size_t Find(const Bytes& bytes, std::string_view tag, std::size_t limit) {
    const auto end = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(limit, bytes.size()));
    const auto it = std::search(bytes.begin(), end, tag.begin(), tag.end());
    return it == end ? std::string_view::npos : static_cast<std::size_t>(it - bytes.begin());
}

WavData Pcm(std::vector<double> hzPerChannel, int rate, double seconds, double amplitude = 0.5) {
    return {static_cast<int>(hzPerChannel.size()), rate,
            codec_test::Tones(hzPerChannel, rate, seconds, amplitude)};
}

TEST(Mp3Encode, WritesVbrFramesWithATagFirst) {
    const auto mp3 = codec::EncodeMp3(Pcm({440.0}, 44100, 1.0));
    ASSERT_TRUE(mp3.has_value());
    ASSERT_TRUE(StartsWithFrameSync(*mp3));
    // The first frame is the tag frame: "Xing" marks a variable bit rate stream ("Info" would be
    // constant), followed by LAME's own extension.
    const std::size_t xing = Find(*mp3, "Xing", 64);
    ASSERT_NE(xing, std::string_view::npos);
    EXPECT_EQ(Find(*mp3, "Info", 64), std::string_view::npos);
    EXPECT_NE(Find(*mp3, "LAME", 200), std::string_view::npos);
    // The tag's flags say it holds the frame count and the byte count, and the byte count is the
    // file's size.
    const auto be32 = [&](std::size_t at) {
        return std::uint32_t{(*mp3)[at]} << 24 | std::uint32_t{(*mp3)[at + 1]} << 16 |
               std::uint32_t{(*mp3)[at + 2]} << 8 | std::uint32_t{(*mp3)[at + 3]};
    };
    ASSERT_EQ(be32(xing + 4) & 3u, 3u);
    EXPECT_GT(be32(xing + 8), 30u);
    EXPECT_EQ(be32(xing + 12), mp3->size());
    // Well below a constant 128 kbit/s stream of the same second.
    EXPECT_LT(mp3->size(), 16000u);
}

TEST(Mp3Encode, AVoiceRecordingIsAsSmallAsTheV9Preset) {
    // A page's 30 s recording at the recorder's 44.1 kHz. With the output rate left to LAME, as
    // the command line leaves it, the V9 preset encodes at 22.05 kHz: about 44,000 bytes of this
    // sound, where "lame -V9" makes 47,659. Kept at 44.1 kHz, MPEG-1's 32 kbit/s floor binds and
    // the file is 2.5 times the size of the command line's.
    constexpr int kSeconds = 30;
    const WavData in{1, 44100, testing_support::VoiceSamples(44100, kSeconds)};
    const auto mp3 = codec::EncodeMp3(in);
    ASSERT_TRUE(mp3.has_value());
    EXPECT_LT(mp3->size(), 50000u);
    EXPECT_GT(mp3->size(), 20000u);

    const auto out = codec::DecodeMp3(*mp3);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->channels, 1);
    EXPECT_EQ(out->frequency, 22050);
    // The delay and padding are trimmed at the output rate too: the same 30 s, to the sample.
    EXPECT_EQ(static_cast<long>(out->samples.size()), static_cast<long>(kSeconds) * out->frequency);
    EXPECT_NEAR(codec_test::Rms(out->samples), codec_test::Rms(in.samples),
                0.1 * codec_test::Rms(in.samples));
}

TEST(Mp3RoundTrip, KeepsFormatLengthAndEnergy) {
    struct Case {
        std::string name;
        std::vector<double> hz;  // one tone a channel; 0 is silence
        int rate;
        double seconds;
        int outRate;  // what the V9 preset picks
    };
    const std::vector<Case> cases = {
        {"mono 44.1 kHz", {440.0}, 44100, 1.0, 22050},
        {"stereo 44.1 kHz, right silent", {440.0, 0.0}, 44100, 1.0, 22050},
        {"stereo 48 kHz, left silent", {0.0, 660.0}, 48000, 0.5, 22050},
        {"mono 22.05 kHz", {300.0}, 22050, 1.0, 22050},
        {"mono 16 kHz, shorter than a frame", {300.0}, 16000, 0.02, 16000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WavData in = Pcm(c.hz, c.rate, c.seconds);
        const auto mp3 = codec::EncodeMp3(in);
        ASSERT_TRUE(mp3.has_value());
        const auto out = codec::DecodeMp3(*mp3);
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(out->channels, in.channels);
        EXPECT_EQ(out->frequency, c.outRate);
        // The same length in time, counted in frames of the output rate.
        const long inFrames = static_cast<long>(in.samples.size()) / in.channels;
        const long outFrames = static_cast<long>(out->samples.size()) / out->channels;
        EXPECT_NEAR(outFrames, inFrames * c.outRate / c.rate, kLengthTolerance);
        for (int ch = 0; ch < in.channels; ++ch) {
            const double rmsIn = codec_test::Rms(in.samples, in.channels, ch);
            const double rmsOut = codec_test::Rms(out->samples, out->channels, ch);
            if (c.hz[ch] == 0.0) {
                EXPECT_LT(rmsOut, 0.02) << "channel " << ch;
            } else {
                EXPECT_NEAR(rmsOut, rmsIn, 0.15 * rmsIn) << "channel " << ch;
            }
        }
        for (const float s : out->samples) ASSERT_LE(std::abs(s), 1.0f);
    }
}

TEST(Mp3RoundTrip, TrimsEncoderDelaySoTheToneLinesUp) {
    // At 44.1 kHz LAME resamples to 22.05 kHz on the way; at 22.05 kHz it does not.
    for (const int rate : {44100, 22050}) {
        SCOPED_TRACE(rate);
        const WavData in = Pcm({440.0}, rate, 1.0);
        const auto out = codec::DecodeMp3(*codec::EncodeMp3(in));
        ASSERT_TRUE(out.has_value());
        ASSERT_EQ(out->frequency, 22050);
        // The input's tone as heard at the output rate.
        const WavData heard = Pcm({440.0}, out->frequency, 1.0);
        ASSERT_EQ(out->samples.size(), heard.samples.size());
        // Without trimming, the decoded tone would be shifted by LAME's delay (over 500 samples)
        // and out of phase with the input.
        double dot = 0.0;
        for (std::size_t i = 0; i < heard.samples.size(); ++i)
            dot += double{heard.samples[i]} * out->samples[i];
        const double correlation = dot / (codec_test::Rms(heard.samples) * codec_test::Rms(out->samples) *
                                          static_cast<double>(heard.samples.size()));
        EXPECT_GT(correlation, 0.95);
    }
}

TEST(Mp3RoundTrip, EmptyClipStaysSilentAndAlmostEmpty) {
    struct Case {
        int rate;
        std::size_t samples;
    };
    // Without resampling an empty clip decodes to nothing. LAME's resampler gives at least 8
    // samples (0.4 ms at 22.05 kHz) of output, so a clip of under 16 samples at 44.1 kHz comes
    // back as 8 silent ones.
    const std::vector<Case> cases = {{22050, 0}, {16000, 0}, {44100, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        const auto mp3 = codec::EncodeMp3(WavData{1, c.rate, {}});
        ASSERT_TRUE(mp3.has_value());
        ASSERT_TRUE(StartsWithFrameSync(*mp3));
        const auto out = codec::DecodeMp3(*mp3);
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(out->channels, 1);
        EXPECT_EQ(out->frequency, std::min(c.rate, 22050));
        EXPECT_EQ(out->samples.size(), c.samples);
        for (const float s : out->samples) EXPECT_EQ(s, 0.0f);
    }
}

TEST(Mp3Encode, FromWavBytesMatchesFromPcm) {
    const WavData tone = Pcm({440.0, 550.0}, 32000, 0.5);
    const Bytes wav = codec::EncodeWav16(tone.samples, tone.channels, tone.frequency);
    const auto fromWav = codec::EncodeMp3FromWav(wav);
    const auto fromPcm = codec::EncodeMp3(*codec::DecodeWav(wav));
    ASSERT_TRUE(fromWav.has_value());
    ASSERT_TRUE(fromPcm.has_value());
    EXPECT_EQ(*fromWav, *fromPcm);

    const Bytes notWav(1000, 0x42);
    EXPECT_FALSE(codec::EncodeMp3FromWav(notWav).has_value());
    EXPECT_FALSE(codec::EncodeMp3FromWav({}).has_value());
}

TEST(Mp3Encode, RejectsInputMp3CannotCarry) {
    struct Case {
        std::string name;
        WavData pcm;
    };
    const std::vector<Case> cases = {
        {"no channels", {0, 44100, std::vector<float>(100)}},
        {"three channels", {3, 44100, std::vector<float>(300)}},
        {"rate without MP3 frames", {1, 44101, std::vector<float>(100)}},
        {"96 kHz", {1, 96000, std::vector<float>(100)}},
        {"zero rate", {1, 0, std::vector<float>(100)}},
        {"partial stereo frame", {2, 44100, std::vector<float>(101)}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(codec::EncodeMp3(c.pcm).has_value()) << c.name;
    }
}

TEST(Mp3Encode, SurvivesOutOfRangeSamples) {
    WavData pcm = Pcm({440.0}, 44100, 0.2, 3.0);  // clips
    pcm.samples[10] = std::nanf("");
    const auto out = codec::DecodeMp3(*codec::EncodeMp3(pcm));
    ASSERT_TRUE(out.has_value());
    // A clipped full-scale square-ish wave: loud, but in range.
    EXPECT_GT(codec_test::Rms(out->samples), 0.7);
    for (const float s : out->samples) ASSERT_LE(std::abs(s), 1.0f);
}

TEST(Mp3Encode, ConcurrentEncodersShareNothing) {
    const WavData a = Pcm({440.0}, 44100, 0.5);
    const WavData b = Pcm({300.0, 500.0}, 48000, 0.5);
    const Bytes expectedA = *codec::EncodeMp3(a);
    const Bytes expectedB = *codec::EncodeMp3(b);

    constexpr int kThreads = 6;
    std::vector<std::optional<Bytes>> results(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] { results[i] = codec::EncodeMp3(i % 2 == 0 ? a : b); });
        }
    }
    for (int i = 0; i < kThreads; ++i) {
        ASSERT_TRUE(results[i].has_value()) << i;
        EXPECT_EQ(*results[i], i % 2 == 0 ? expectedA : expectedB) << i;
    }
}

TEST(Mp3Decode, RejectsDataWithoutAudioFrames) {
    std::mt19937 rng(1234);
    Bytes noise(20000);
    for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
    const std::string text(5000, 'x');
    const std::vector<float> silence(4410);
    const Bytes wav = codec::EncodeWav16(silence, 1, 44100);
    const Bytes mp3 = *codec::EncodeMp3(Pcm({440.0}, 44100, 0.2));

    const std::vector<std::pair<std::string, Bytes>> inputs = {
        {"empty", {}},
        {"zeros", Bytes(10000, 0)},
        {"text", Bytes(text.begin(), text.end())},
        {"noise", noise},
        {"WAV", wav},
        {"first bytes of an MP3", Bytes(mp3.begin(), mp3.begin() + 100)},
    };
    for (const auto& [name, bytes] : inputs) {
        EXPECT_FALSE(codec::DecodeMp3(bytes).has_value()) << name;
    }
}

TEST(Mp3Decode, ReadsWhatIsLeftOfACutStream) {
    // Long enough that the tag frame and the first frames are a small part of it.
    const Bytes mp3 = *codec::EncodeMp3(Pcm({440.0}, 44100, 4.0));
    const auto whole = codec::DecodeMp3(mp3);
    const auto half = codec::DecodeMp3(std::span(mp3).first(mp3.size() / 2));
    ASSERT_TRUE(whole.has_value());
    ASSERT_TRUE(half.has_value());
    EXPECT_GT(half->samples.size(), whole->samples.size() / 4);
    EXPECT_LT(half->samples.size(), whole->samples.size() * 3 / 4);
}

}  // namespace
