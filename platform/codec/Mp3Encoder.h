#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/Files.h"
#include "codec/Wav.h"

namespace codec {

// Encodes PCM to MP3 with LAME's variable-bit-rate preset V9 (preset number 410), mono or stereo as
// the input, at the output rate LAME picks for the preset (which may be below the input's: 22.05
// kHz for 44.1 kHz), with the Xing/LAME tag frame at the start (frame count, size and the encoder
// delay and padding, so decoders can trim to the exact length).
// No ID3 tag is written. Returns nullopt for input LAME cannot take (channels other than 1 or 2,
// a sample rate that MP3 has no frames for, a sample count that is not a whole number of frames)
// or when LAME reports an error. Each call has its own encoder, so calls may run on any thread.
std::optional<base::Bytes> EncodeMp3(const WavData& pcm);

// The same from 16-bit PCM WAV bytes; nullopt also when the WAV cannot be read.
std::optional<base::Bytes> EncodeMp3FromWav(std::span<const std::uint8_t> wav);

}  // namespace codec
