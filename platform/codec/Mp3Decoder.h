#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "codec/Wav.h"

namespace codec {

// Decodes an MP3 held in memory with mpg123 into float samples in [-1, 1], interleaved as the
// stream's channels, at the stream's rate. A leading ID3v2 tag is skipped; when the stream carries
// a LAME tag, the encoder delay and padding are trimmed (so a stream decodes to the length it was
// encoded from, in samples of its own rate; that of an empty clip to no samples, or to the few that
// LAME's resampler makes of nothing). Returns nullopt for empty input, data in which no MPEG audio
// frame decodes, a decoder error, or a stream that changes its rate or channel count part way. Each
// call has its own decoder, so calls may run on any thread.
std::optional<WavData> DecodeMp3(std::span<const std::uint8_t> bytes);

}  // namespace codec
