/*
 * Converts between interleaved float samples and 16-bit PCM RIFF/WAVE bytes. Encoding checks that
 * every size fits its header field, then appends the header field by field and fills in the
 * samples behind it. Decoding walks the chunk list within the RIFF size, keeps the parsed format
 * and a view of the sample bytes, and converts only after the walk, so fmt and data may come in
 * either order. Both directions use the same scale and clamp, and report failure with a trace line
 * and an empty result.
 */
#include "codec/Wav.h"

#include <cstring>
#include <limits>
#include <string_view>

#include "base/Log.h"
#include "codec/Samples.h"

namespace codec {
namespace {

// 12 bytes of RIFF/WAVE preamble, 24 for the fmt chunk with its own header, and 8 for the data
// chunk header.
constexpr std::size_t kHeaderSize = 44;
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr float kScale = 32767.0f;

void PutTag(base::Bytes& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

void PutU16(base::Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(base::Bytes& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

// Little-endian reads from a span whose bounds the caller has checked.
std::uint16_t GetU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Bytes are widened to unsigned before shifting, since a byte of 0x80 or more shifted by 24 would
// not fit a signed int.
std::uint32_t GetU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Compares exactly four bytes, so the tag needs four characters and the caller must have checked
// that at + 4 lies within the span.
bool TagIs(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return std::memcmp(b.data() + at, tag.data(), 4) == 0;
}

struct Format {
    int channels = 0;
    int frequency = 0;
};

std::optional<Format> ParseFormat(std::span<const std::uint8_t> fmt) {
    if (fmt.size() < 16) {
        base::Log::Trace("wav: fmt chunk too short");
        return std::nullopt;
    }
    std::uint16_t tag = GetU16(fmt, 0);
    const std::uint16_t channels = GetU16(fmt, 2);
    const std::uint32_t frequency = GetU32(fmt, 4);
    const std::uint16_t blockAlign = GetU16(fmt, 12);
    const std::uint16_t bits = GetU16(fmt, 14);
    if (tag == kFormatExtensible) {
        // cbSize (2), valid bits (2), channel mask (4), then the sub-format GUID whose first two
        // bytes are the plain format tag.
        if (fmt.size() < 40 || GetU16(fmt, 16) < 22) {
            base::Log::Trace("wav: extensible fmt chunk too short");
            return std::nullopt;
        }
        // From here the sub-format's tag faces the same PCM test as a plain header's.
        tag = GetU16(fmt, 24);
    }
    if (tag != kFormatPcm || bits != 16) {
        base::Log::Trace("wav: only 16-bit PCM is supported");
        return std::nullopt;
    }
    // A 16-bit frame takes two bytes per channel, so stereo must state a block align of 4. The
    // frequency is bounded because Format stores it as an int.
    if (channels == 0 || frequency == 0 ||
        frequency > static_cast<std::uint32_t>(std::numeric_limits<int>::max()) ||
        blockAlign != channels * 2u) {
        base::Log::Trace("wav: inconsistent fmt fields");
        return std::nullopt;
    }
    return Format{channels, static_cast<int>(frequency)};
}

}  // namespace

base::Bytes EncodeWav16(std::span<const float> samples, int channels, int frequency) {
    // The channel limit is 32767, so that the block align field, channels * 2, still fits in 16
    // bits.
    if (channels <= 0 || channels > std::numeric_limits<std::uint16_t>::max() / 2 || frequency <= 0) {
        base::Log::Trace("wav: channels and frequency must be positive");
        return {};
    }
    // Integer division drops the incomplete frame: 7 stereo samples give 3 frames, so 6 samples
    // are written.
    const auto frameCount = samples.size() / static_cast<std::size_t>(channels);
    const auto sampleCount = frameCount * static_cast<std::size_t>(channels);
    const std::uint64_t dataSize = static_cast<std::uint64_t>(sampleCount) * 2;
    const std::uint64_t byteRate =
        static_cast<std::uint64_t>(frequency) * static_cast<std::uint64_t>(channels) * 2;
    // The RIFF size field counts all but the first 8 bytes, here 36 + dataSize, so dataSize may
    // reach 4294967259. Both values were computed in 64 bits, so the comparison sees them before
    // any narrowing.
    if (dataSize > std::numeric_limits<std::uint32_t>::max() - (kHeaderSize - 8) ||
        byteRate > std::numeric_limits<std::uint32_t>::max()) {
        base::Log::Trace("wav: too large for a RIFF file");
        return {};
    }

    base::Bytes out;
    out.reserve(kHeaderSize + static_cast<std::size_t>(dataSize));
    PutTag(out, "RIFF");
    PutU32(out, static_cast<std::uint32_t>(kHeaderSize - 8 + dataSize));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(frequency));
    PutU32(out, static_cast<std::uint32_t>(byteRate));
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, static_cast<std::uint32_t>(dataSize));

    out.resize(kHeaderSize + static_cast<std::size_t>(dataSize));
    std::uint8_t* dst = out.data() + kHeaderSize;
    for (std::size_t i = 0; i < sampleCount; ++i) {
        // Clamping must come first, because converting a float outside the int16_t range is
        // undefined. For -0.5 the product -16383.5 becomes -16383, which is 0xC001 unsigned and is
        // stored as 01 C0.
        const auto v =
            static_cast<std::uint16_t>(static_cast<std::int16_t>(ClampSample(samples[i]) * kScale));
        *dst++ = static_cast<std::uint8_t>(v & 0xFF);
        *dst++ = static_cast<std::uint8_t>(v >> 8);
    }
    return out;
}

std::optional<WavData> DecodeWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        base::Log::Trace("wav: not a RIFF/WAVE file");
        return std::nullopt;
    }
    // Added in 64 bits so that a size near the 32-bit maximum cannot wrap. Bytes after riffEnd are
    // ignored, and the lower bound of 12 keeps the walk's start within the limit.
    const std::uint64_t riffEnd = std::uint64_t{8} + GetU32(bytes, 4);
    if (riffEnd > bytes.size() || riffEnd < 12) {
        base::Log::Trace("wav: RIFF size does not match the file (truncated?)");
        return std::nullopt;
    }
    const auto limit = static_cast<std::size_t>(riffEnd);

    std::optional<Format> format;
    // Optional, so that an empty data chunk, which decodes to no samples, differs from a missing
    // one.
    std::optional<std::span<const std::uint8_t>> data;
    std::size_t pos = 12;
    while (pos < limit) {
        if (limit - pos < 8) {
            base::Log::Trace("wav: truncated chunk header");
            return std::nullopt;
        }
        const std::uint32_t size = GetU32(bytes, pos + 4);
        const std::size_t payload = pos + 8;
        // Compared with the bytes left rather than as payload + size, which could overflow where
        // size_t is 32 bits.
        if (size > limit - payload) {
            base::Log::Trace("wav: chunk runs past the end of the file");
            return std::nullopt;
        }
        const auto body = bytes.subspan(payload, size);
        // The first fmt and the first data chunk win; later duplicates match neither branch and
        // are skipped like unknown chunks.
        if (TagIs(bytes, pos, "fmt ") && !format) {
            format = ParseFormat(body);
            if (!format) return std::nullopt;
        } else if (TagIs(bytes, pos, "data") && !data) {
            data = body;
        }
        // Chunks are padded to an even size; a missing pad after the last chunk is tolerated.
        pos = payload + size;
        // An odd 5-byte payload starting at 20 ends at 25, so the next header is read at 26.
        if ((size & 1u) != 0 && pos < limit) ++pos;
    }
    if (!format || !data) {
        base::Log::Trace("wav: fmt or data chunk missing");
        return std::nullopt;
    }
    const auto frameBytes = static_cast<std::size_t>(format->channels) * 2;
    if (data->size() % frameBytes != 0) {
        base::Log::Trace("wav: data is not a whole number of frames");
        return std::nullopt;
    }

    WavData wav{format->channels, format->frequency, {}};
    wav.samples.resize(data->size() / 2);
    for (std::size_t i = 0; i < wav.samples.size(); ++i) {
        const auto v = static_cast<std::int16_t>(GetU16(*data, i * 2));
        // The clamp matters for -32768, which would otherwise give a value just below -1.
        wav.samples[i] = ClampSample(static_cast<float>(v) / kScale);
    }
    return wav;
}

}  // namespace codec
