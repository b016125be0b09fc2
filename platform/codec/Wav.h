#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Files.h"

namespace codec {

// Decoded PCM audio: `samples` are interleaved frames of `channels` values in [-1, 1].
struct WavData {
    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;
};

// Writes 16-bit PCM RIFF/WAVE bytes with the standard 44-byte header (RIFF, fmt of 16 bytes,
// data). Each sample is clamped to [-1, 1] (NaN becomes 0) and converted as
// static_cast<int16_t>(sample * 32767), i.e. scaled and rounded toward zero, so 1 -> 32767 and
// -1 -> -32767. A trailing incomplete frame is dropped. Returns empty bytes when channels or
// frequency is not positive or the data would not fit a RIFF file.
base::Bytes EncodeWav16(std::span<const float> samples, int channels, int frequency);

// Reads 16-bit PCM WAVE bytes (format tag 1, or the extensible tag with the PCM sub-format).
// Chunks other than "fmt " and "data" (LIST, fact, ...) are skipped. Samples are scaled by
// 1/32767 and clamped to [-1, 1], so EncodeWav16 output reads back within 1/32767 of what was
// written. Returns nullopt for anything malformed or truncated: a bad RIFF header, a chunk
// running past the end, a missing fmt or data chunk, another sample format, a data size that is
// not a whole number of frames.
std::optional<WavData> DecodeWav(std::span<const std::uint8_t> bytes);

}  // namespace codec
