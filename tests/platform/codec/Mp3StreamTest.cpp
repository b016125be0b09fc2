#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "AudioFixtures.h"
#include "codec/Mp3Decoder.h"
#include "codec/Mp3Encoder.h"
#include "codec/Wav.h"
#include "support/VoiceSamples.h"

namespace {

using base::Bytes;
using codec::Mp3Stream;

std::shared_ptr<const Bytes> Mp3Of(std::vector<double> hzPerChannel, int rate, double seconds) {
    const codec::WavData pcm{static_cast<int>(hzPerChannel.size()), rate,
                             codec_test::Tones(hzPerChannel, rate, seconds, 0.5)};
    return std::make_shared<const Bytes>(*codec::EncodeMp3(pcm));
}

// Every frame of the stream from where it stands, read `chunk` frames at a time.
std::vector<float> ReadAll(Mp3Stream& stream, std::size_t chunk) {
    std::vector<float> all, part(chunk * static_cast<std::size_t>(stream.Channels()));
    while (const std::size_t frames = stream.Read(part))
        all.insert(all.end(), part.begin(),
                   part.begin() + static_cast<std::ptrdiff_t>(frames * stream.Channels()));
    return all;
}

// The largest difference of two runs of samples of one length.
float WorstDifference(std::span<const float> actual, std::span<const float> expected) {
    float worst = 0;
    for (std::size_t i = 0; i < actual.size(); ++i)
        worst = std::max(worst, std::abs(actual[i] - expected[i]));
    return worst;
}

// Decoders that start at different frames round their last bits differently.
void ExpectSamplesNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    float worst = 0;
    for (std::size_t i = 0; i < actual.size(); ++i)
        worst = std::max(worst, std::abs(actual[i] - expected[i]));
    EXPECT_LT(worst, 1e-5f);
}

}  // namespace

TEST(Mp3Stream, ReadsWhatTheWholeDecodeGivesPieceByPiece) {
    struct Case {
        const char* name;
        std::shared_ptr<const Bytes> mp3;
    };
    const std::vector<Case> cases{
        {"mono 44.1 kHz", Mp3Of({440.0}, 44100, 1.0)},
        {"stereo 22.05 kHz", Mp3Of({300.0, 500.0}, 22050, 0.7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto whole = codec::DecodeMp3(*c.mp3);
        ASSERT_TRUE(whole.has_value());
        const auto stream = Mp3Stream::Open(c.mp3);
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->Channels(), whole->channels);
        EXPECT_EQ(stream->Frequency(), whole->frequency);
        EXPECT_EQ(stream->Frames() * whole->channels, static_cast<std::int64_t>(whole->samples.size()))
            << "the count on opening is what a whole decode gives";
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{100}, std::size_t{4096}}) {
            SCOPED_TRACE(chunk);
            ASSERT_TRUE(stream->Seek(0));
            ExpectSamplesNear(ReadAll(*stream, chunk), whole->samples);
            EXPECT_EQ(stream->Position(), stream->Frames());
        }
        // A seek reads on from there; a seek that lands far into a low bit-rate stream still has
        // the bit reservoir it needs (no silence after it).
        for (const double at : {1.0 / 3, 0.8}) {
            SCOPED_TRACE(at);
            const auto frame = static_cast<std::int64_t>(static_cast<double>(stream->Frames()) * at);
            ASSERT_TRUE(stream->Seek(frame));
            EXPECT_EQ(stream->Position(), frame);
            std::vector<float> piece(2000 * static_cast<std::size_t>(stream->Channels()));
            ASSERT_EQ(stream->Read(piece), 2000u);
            const auto from = whole->samples.begin() + static_cast<std::ptrdiff_t>(frame * whole->channels);
            ExpectSamplesNear(piece,
                              std::vector<float>(from, from + static_cast<std::ptrdiff_t>(piece.size())));
        }
        // Past the end: clamped, nothing more.
        EXPECT_TRUE(stream->Seek(stream->Frames() + 1000));
        std::vector<float> more(100 * static_cast<std::size_t>(stream->Channels()));
        EXPECT_EQ(stream->Read(more), 0u);
    }
}

TEST(Mp3Stream, ASeekLandsExactlyAnywhereInTheStream) {
    // At 22.05 kHz (MPEG-2, what the encoder makes of 44.1 kHz) the quiet frames of a mono stream
    // are 26 bytes with 13 of audio data, and the bit reservoir begins up to 255 bytes back: 20
    // frames, which a seek has to decode before it lands.
    struct Case {
        const char* name;
        std::shared_ptr<const Bytes> mp3;
    };
    const std::vector<Case> cases{
        {"a mono voice at 44.1 kHz", std::make_shared<const Bytes>(*codec::EncodeMp3(
                                         {1, 44100, testing_support::VoiceSamples(44100, 3)}))},
        {"a mono tone at 22.05 kHz", Mp3Of({440.0}, 22050, 3.0)},
        {"stereo at 44.1 kHz", Mp3Of({300.0, 500.0}, 44100, 2.0)},
        {"mono at 16 kHz", Mp3Of({300.0}, 16000, 2.0)},
    };
    constexpr std::size_t kRun = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto whole = codec::DecodeMp3(*c.mp3);
        ASSERT_TRUE(whole.has_value());
        const auto channels = static_cast<std::size_t>(whole->channels);
        const std::int64_t frames = static_cast<std::int64_t>(whole->samples.size() / channels);
        const auto expected = [&](std::int64_t at) {
            return std::span<const float>(whole->samples)
                .subspan(static_cast<std::size_t>(at) * channels, kRun * channels);
        };
        // Fresh streams, each seeking once, at every phase of the frames; then one stream
        // seeking back and forth.
        std::vector<std::int64_t> wrong;
        const auto reused = Mp3Stream::Open(c.mp3);
        ASSERT_NE(reused, nullptr);
        for (std::int64_t at = 0; at + static_cast<std::int64_t>(kRun) <= frames; at += 577) {
            const auto stream = Mp3Stream::Open(c.mp3);
            ASSERT_NE(stream, nullptr);
            std::vector<float> out(kRun * channels);
            ASSERT_TRUE(stream->Seek(at));
            ASSERT_EQ(stream->Read(out), kRun);
            if (WorstDifference(out, expected(at)) >= 1e-5f) wrong.push_back(at);
            const std::int64_t back = frames - static_cast<std::int64_t>(kRun) - at;
            ASSERT_TRUE(reused->Seek(back));
            ASSERT_EQ(reused->Read(out), kRun);
            if (WorstDifference(out, expected(back)) >= 1e-5f) wrong.push_back(back);
        }
        EXPECT_TRUE(wrong.empty()) << wrong.size()
                                   << " seeks read other samples than the whole decode, the earliest at "
                                   << (wrong.empty() ? 0 : *std::min_element(wrong.begin(), wrong.end()));
    }
}

TEST(Mp3Stream, ACutStreamReadsAsManyFramesAsItCounts) {
    // Long enough that the tag frame and the first frames are a small part of it.
    const auto full = Mp3Of({440.0}, 44100, 4.0);
    const auto whole = Mp3Stream::Open(full);
    ASSERT_NE(whole, nullptr);
    const auto half = std::make_shared<const Bytes>(full->begin(), full->begin() + full->size() / 2);
    const auto stream = Mp3Stream::Open(half);
    ASSERT_NE(stream, nullptr);
    EXPECT_GT(stream->Frames(), whole->Frames() / 4);
    EXPECT_LT(stream->Frames(), whole->Frames() * 3 / 4);
    EXPECT_EQ(static_cast<std::int64_t>(ReadAll(*stream, 1000).size()), stream->Frames());
    EXPECT_TRUE(ReadAll(*stream, 1000).empty()) << "read to its end already";
    ASSERT_TRUE(stream->Seek(stream->Frames() / 2));
    EXPECT_GT(codec_test::Rms(ReadAll(*stream, 1000)), 0.3);
}

TEST(Mp3Stream, OpensNothingThatHoldsNoAudio) {
    std::mt19937 rng(99);
    Bytes noise(20000);
    for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
    const auto mp3 = Mp3Of({440.0}, 44100, 0.2);
    const std::vector<float> silence(4410);
    const std::vector<std::pair<std::string, Bytes>> inputs{
        {"empty", {}},
        {"zeros", Bytes(10000, 0)},
        {"noise", noise},
        {"WAV", codec::EncodeWav16(silence, 1, 44100)},
        {"first bytes of an MP3", Bytes(mp3->begin(), mp3->begin() + 100)},
        // At a rate the encoder keeps (see below for one it lowers).
        {"an empty recording", *codec::EncodeMp3(codec::WavData{1, 22050, {}})},
    };
    for (const auto& [name, bytes] : inputs)
        EXPECT_EQ(Mp3Stream::Open(std::make_shared<const Bytes>(bytes)), nullptr) << name;
    EXPECT_EQ(Mp3Stream::Open(nullptr), nullptr);

    // An empty recording at 44.1 kHz goes through LAME's resampler, whose flush counts the
    // resampler's look-ahead (8 samples at 22.05 kHz) into the length even when it held nothing
    // back: the file carries 8 silent samples, and the stream gives them as the whole decode does.
    const auto resampled = std::make_shared<const Bytes>(*codec::EncodeMp3(codec::WavData{1, 44100, {}}));
    const auto stream = Mp3Stream::Open(resampled);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(ReadAll(*stream, 100), codec::DecodeMp3(*resampled)->samples);
    EXPECT_EQ(ReadAll(*stream, 100), std::vector<float>{}) << "read to its end already";
    EXPECT_EQ(stream->Frames(), 8);
}
