#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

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

// An MP3 held in memory, decoded a piece at a time from a position that can be moved, as a
// player reads a streamed clip. The bytes are shared, never copied, and stay alive as long as the
// stream. Opening counts the stream's frames exactly (a pass over the MPEG frame headers, without
// decoding), with the encoder delay and padding trimmed as DecodeMp3 trims them, and measures how
// far back the frames' audio data reaches (a second pass, parsing only), so that a seek decodes
// enough frames ahead of where it lands; decoding gives the same samples as DecodeMp3 from the
// same position, wherever the stream was moved to (streams whose frames carry a CRC, which the
// encoder never writes, excepted: after a seek mpg123 gives those other samples for a while).
// Damaged data inside the stream is skipped as mpg123 resynchronises; an error it cannot get past
// ends the stream there. One thread at a time; each stream has its own decoder.
class Mp3Stream {
public:
    // Null for empty input, data in which no MPEG audio frame decodes, a stream without
    // samples, or when mpg123 cannot be set up.
    static std::unique_ptr<Mp3Stream> Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    // Frames ("samples per channel") in the whole stream.
    std::int64_t Frames() const { return _frames; }
    // The frame the next Read starts at.
    std::int64_t Position() const { return _position; }

    // Decodes whole frames from the position into `out` (interleaved, in [-1, 1]; a trailing part
    // of a frame is left alone) and moves the position past them. Returns the frames written:
    // fewer than asked only at the end of the stream (0 there).
    std::size_t Read(std::span<float> out);
    // Moves the position to `frame` (clamped to 0..Frames()); false when mpg123 cannot get there
    // (the stream then reads nothing more).
    bool Seek(std::int64_t frame);

private:
    struct Source;
    struct Decoder;
    Mp3Stream() = default;

    std::unique_ptr<Source> _source;
    std::unique_ptr<Decoder> _decoder;
    int _channels = 0;
    int _frequency = 0;
    int _encoding = 0;
    std::int64_t _frames = 0;
    std::int64_t _position = 0;
    bool _ended = false;
    std::vector<std::int16_t> _shorts;
};

}  // namespace codec
