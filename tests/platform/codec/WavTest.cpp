/*
 * Checks the 16-bit WAV writer and reader, both against each other and against bytes laid out by
 * hand. Small helpers read little-endian fields out of the writer's output, and others build RIFF
 * files chunk by chunk, so the reader also meets chunk orders, paddings and errors that the writer
 * does not produce. The writer signals a refusal with an empty byte vector, the reader with an
 * empty optional.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "codec/Wav.h"

namespace {

using base::Bytes;

// Little-endian: the bytes 0x22 0x56 give 0x5622, which is 22050. There is no bounds check, so
// callers first assert the size or otherwise know that the field exists.
std::uint16_t U16At(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32At(const Bytes& b, std::size_t at) {
    // The high half is widened before the shift so that the arithmetic stays unsigned and 32 bits
    // wide.
    return U16At(b, at) | (std::uint32_t{U16At(b, at + 2)} << 16);
}
std::string TagAt(const Bytes& b, std::size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}
// Holds only for the writer's own layout, whose samples start right after a 44-byte header: sample
// 3 is at offset 50.
std::int16_t SampleAt(const Bytes& wav, std::size_t index) {
    return static_cast<std::int16_t>(U16At(wav, 44 + 2 * index));
}

// Hand-made RIFF files, for layouts our own writer never produces.
void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, static_cast<std::uint16_t>(v));
    Put16(b, static_cast<std::uint16_t>(v >> 16));
}
// The size field counts the body without the pad byte. A 5-byte body is stored with size 5 and
// takes 4 + 4 + 5 + 1 = 14 bytes in all. Passing false for pad leaves an odd chunk unpadded.
Bytes Chunk(std::string_view tag, const Bytes& body, bool pad = true) {
    Bytes b(tag.begin(), tag.end());
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (pad && body.size() % 2 == 1) b.push_back(0);
    return b;
}
// The basic 16-byte body. Byte rate and block align are derived, so they agree with the other
// fields: 2 channels at 44100 Hz and 16 bits give 176400 and 4.
Bytes Fmt(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes b;
    Put16(b, tag);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * bits / 8);
    Put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(b, bits);
    return b;
}
Bytes Pcm(std::initializer_list<std::int16_t> values) {
    Bytes b;
    for (const auto v : values) Put16(b, static_cast<std::uint16_t>(v));
    return b;
}
Bytes Riff(std::initializer_list<Bytes> chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
    // The outer RIFF has the same tag, size and body layout as a chunk. It is not padded, so its
    // size is always the file's length less 8, even when the chunks inside add up to an odd
    // number.
    return Chunk("RIFF", body, false);
}

TEST(WavEncode, WritesTheStandardHeader) {
    const std::vector<float> samples{0.0f, 0.25f, -0.25f, 1.0f, -1.0f, 0.5f};
    const Bytes wav = codec::EncodeWav16(samples, 2, 22050);

    ASSERT_EQ(wav.size(), 44u + 12u);
    EXPECT_EQ(TagAt(wav, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field: 56 - 8 = 48. The 12 data bytes are six
    // 16-bit samples, or three stereo frames.
    EXPECT_EQ(U32At(wav, 4), 36u + 12u);
    EXPECT_EQ(TagAt(wav, 8), "WAVE");
    EXPECT_EQ(TagAt(wav, 12), "fmt ");
    EXPECT_EQ(U32At(wav, 16), 16u);
    EXPECT_EQ(U16At(wav, 20), 1u);          // PCM
    EXPECT_EQ(U16At(wav, 22), 2u);          // channels
    EXPECT_EQ(U32At(wav, 24), 22050u);      // sample rate
    EXPECT_EQ(U32At(wav, 28), 22050u * 4);  // byte rate
    EXPECT_EQ(U16At(wav, 32), 4u);          // block align
    EXPECT_EQ(U16At(wav, 34), 16u);         // bits per sample
    EXPECT_EQ(TagAt(wav, 36), "data");
    EXPECT_EQ(U32At(wav, 40), 12u);
}

TEST(WavEncode, ClampsAndTruncatesTowardZero) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // The scale is 32767 on both sides, so -32768 does not appear. 0.5 gives 16383.5 and is cut to
    // 16383, where rounding would give 16384; 0.99999 gives 32766.67 and is cut to 32766. NaN
    // becomes silence, and values beyond full scale stop at it.
    const Case cases[] = {
        {0.0f, 0},          {1.0f, 32767},   {-1.0f, -32767},   {1.5f, 32767}, {-2.0f, -32767},
        {0.5f, 16383},      {-0.5f, -16383}, {0.99999f, 32766}, {1e-5f, 0},    {-1e-5f, 0},
        {std::nanf(""), 0}, {1e30f, 32767},  {-1e30f, -32767},
    };
    std::vector<float> samples;
    for (const auto& c : cases) samples.push_back(c.in);
    const Bytes wav = codec::EncodeWav16(samples, 1, 8000);
    ASSERT_EQ(wav.size(), 44 + 2 * samples.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(SampleAt(wav, i), cases[i].out) << "input " << cases[i].in;
    }
}

TEST(WavEncode, DropsATrailingPartialFrameAndRefusesBadFormats) {
    const std::vector<float> three{0.1f, 0.2f, 0.3f};
    const Bytes stereo = codec::EncodeWav16(three, 2, 44100);
    // Three samples hold one whole stereo frame, so 0.3 is dropped: 2 samples * 2 bytes = 4 bytes
    // of data after the 44-byte header.
    EXPECT_EQ(U32At(stereo, 40), 4u);
    EXPECT_EQ(stereo.size(), 48u);

    EXPECT_TRUE(codec::EncodeWav16(three, 0, 44100).empty());
    EXPECT_TRUE(codec::EncodeWav16(three, -1, 44100).empty());
    EXPECT_TRUE(codec::EncodeWav16(three, 1, 0).empty());
}

TEST(WavRoundTrip, KeepsFormatAndSamples) {
    struct Case {
        std::string name;
        int channels;
        int frequency;
        std::vector<float> samples;
    };
    const std::vector<Case> cases = {
        {"mono", 1, 44100, {0.0f, 0.3f, -0.7f, 0.999f, -0.999f, 0.123456f}},
        {"stereo", 2, 48000, {0.1f, -0.1f, 0.5f, -0.5f, 1.0f, -1.0f}},
        {"clamped", 1, 16000, {3.0f, -3.0f, 1.0001f, -1.0001f}},
        {"empty", 2, 11025, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wav = codec::DecodeWav(codec::EncodeWav16(c.samples, c.channels, c.frequency));
        ASSERT_TRUE(wav.has_value());
        EXPECT_EQ(wav->channels, c.channels);
        EXPECT_EQ(wav->frequency, c.frequency);
        ASSERT_EQ(wav->samples.size(), c.samples.size());
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            const float expected = std::clamp(c.samples[i], -1.0f, 1.0f);
            // Truncation loses less than one step of 1/32767: 0.3 is stored as 9830 instead of
            // 9830.1. Clamping the expected value first lets the out-of-range case share this
            // check.
            EXPECT_NEAR(wav->samples[i], expected, 1.0f / 32767) << "sample " << i;
            EXPECT_LE(std::abs(wav->samples[i]), 1.0f);
        }
    }
}

TEST(WavDecode, FullScaleReadsBackExactly) {
    const std::vector<float> samples{1.0f, -1.0f, 0.0f};
    const auto wav = codec::DecodeWav(codec::EncodeWav16(samples, 1, 8000));
    ASSERT_TRUE(wav.has_value());
    // Exact equality works because 1.0 is stored as 32767 and must be read back with the same
    // scale. Dividing by 32768 would give about 0.99997.
    EXPECT_EQ(wav->samples, samples);
}

TEST(WavDecode, SkipsOtherChunksAndReadsTheExtensibleFormat) {
    Bytes extensible = Fmt(0xFFFE, 2, 44100, 16);
    Put16(extensible, 22);                                             // cbSize
    Put16(extensible, 16);                                             // valid bits
    Put32(extensible, 3);                                              // channel mask
    Put16(extensible, 1);                                              // sub-format: PCM ...
    // The fields so far take 16 + 2 + 2 + 4 + 2 = 26 bytes, and the filler brings the body to the
    // 40 of an extensible format. The filler is not the standard GUID tail, so the reader must go
    // by the sub-format's first two bytes.
    extensible.resize(40, 0x11);                                       // ... rest of the GUID
    // A reader that forgot the pad byte would look for the next tag one byte too early.
    const Bytes list = Chunk("LIST", Bytes{'I', 'N', 'F', 'O', 'x'});  // odd size, padded
    const Bytes data = Chunk("data", Pcm({32767, -32767, 0, 16384}));

    const std::vector<std::pair<std::string, Bytes>> files = {
        {"LIST before data", Riff({Chunk("fmt ", Fmt(1, 2, 44100, 16)), list, data})},
        {"fmt after data", Riff({list, data, Chunk("fmt ", Fmt(1, 2, 44100, 16))})},
        {"chunk after data", Riff({Chunk("fmt ", Fmt(1, 2, 44100, 16)), data, Chunk("fact", Bytes(4, 0))})},
        {"last odd chunk without its pad",
         Riff({Chunk("fmt ", Fmt(1, 2, 44100, 16)), data, Chunk("junk", Bytes(3, 7), false)})},
        {"extensible", Riff({Chunk("fmt ", extensible), data})},
    };
    for (const auto& [name, file] : files) {
        SCOPED_TRACE(name);
        const auto wav = codec::DecodeWav(file);
        ASSERT_TRUE(wav.has_value());
        EXPECT_EQ(wav->channels, 2);
        EXPECT_EQ(wav->frequency, 44100);
        ASSERT_EQ(wav->samples.size(), 4u);
        EXPECT_EQ(wav->samples[0], 1.0f);
        EXPECT_EQ(wav->samples[1], -1.0f);
        EXPECT_EQ(wav->samples[2], 0.0f);
        // 16384 / 32767 is slightly more than a half, hence the tolerance here and exact
        // comparison for the others.
        EXPECT_NEAR(wav->samples[3], 0.5f, 1e-4f);
    }
}

TEST(WavDecode, RejectsMalformedFiles) {
    const Bytes fmt = Chunk("fmt ", Fmt(1, 1, 8000, 16));
    const Bytes data = Chunk("data", Pcm({1, 2, 3}));
    Bytes oversizedChunk = Riff({fmt, data});
    // The RIFF header takes 12 bytes and the fmt chunk 24, so the data chunk starts at 36 and its
    // size at 40. The low byte goes from 6 to 255.
    oversizedChunk[40] = 0xFF;  // data size now past the end
    Bytes riffTooLong = Riff({fmt, data});
    // The size goes from 42 to 44, two bytes more than the 50-byte file holds.
    riffTooLong[4] += 2;
    Bytes rifx = Riff({fmt, data});
    rifx[3] = 'X';

    // The data chunk is 6 bytes long. That is three mono frames, but one and a half stereo ones,
    // which makes the partial frame case. The stray bytes are counted in the RIFF size, yet three
    // are too few for an 8-byte chunk header.
    const std::vector<std::pair<std::string, Bytes>> files = {
        {"empty", {}},
        {"garbage", Bytes(100, 0xAB)},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!'}},
        {"RIFF only", Bytes{'R', 'I', 'F', 'F'}},
        {"not RIFF", rifx},
        {"no chunks", Riff({})},
        {"no fmt", Riff({data})},
        {"no data", Riff({fmt})},
        {"8-bit", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8)), data})},
        {"float", Riff({Chunk("fmt ", Fmt(3, 1, 8000, 32)), data})},
        {"zero channels", Riff({Chunk("fmt ", Fmt(1, 0, 8000, 16)), data})},
        {"zero rate", Riff({Chunk("fmt ", Fmt(1, 1, 0, 16)), data})},
        {"short fmt", Riff({Chunk("fmt ", Bytes(14, 1)), data})},
        {"short extensible fmt", Riff({Chunk("fmt ", Fmt(0xFFFE, 1, 8000, 16)), data})},
        {"partial frame", Riff({Chunk("fmt ", Fmt(1, 2, 8000, 16)), data})},
        {"chunk past the end", oversizedChunk},
        {"RIFF size past the end", riffTooLong},
        {"stray bytes after the chunks", Riff({fmt, data, Bytes{1, 2, 3}})},
    };
    for (const auto& [name, file] : files) {
        EXPECT_FALSE(codec::DecodeWav(file).has_value()) << name;
    }
}

TEST(WavDecode, RejectsEveryTruncation) {
    const std::vector<float> samples{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    const Bytes wav = codec::EncodeWav16(samples, 2, 8000);
    // The whole file must decode first, or the refusals below would prove nothing.
    ASSERT_TRUE(codec::DecodeWav(wav).has_value());
    for (std::size_t n = 0; n < wav.size(); ++n) {
        // Cuts on a frame boundary are covered too: 52 bytes hold two whole frames, but the header
        // still promises 12 bytes of data.
        EXPECT_FALSE(codec::DecodeWav(std::span(wav).first(n)).has_value()) << n << " bytes";
    }
}

}  // namespace
