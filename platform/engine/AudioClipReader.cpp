/*
 * Hands out a clip's frames in order, from its sample buffer or from a private MP3 decoder. Seek
 * only records the new place; the next Read opens or moves the decoder if it is out of step.
 */
#include "engine/AudioClipReader.h"

#include <algorithm>

#include "codec/Mp3Decoder.h"

namespace engine {

AudioClipReader::AudioClipReader(const AudioClip& clip)
    : _clip(&clip), _mp3(clip.CompressedData()), _channels(clip.Channels()), _frames(clip.Samples()) {}

// Defined here because destroying the unique_ptr needs the complete Mp3Stream, which the header
// only declares.
AudioClipReader::~AudioClipReader() = default;

void AudioClipReader::Seek(int frame) {
    frame = std::clamp(frame, 0, _frames);
    if (frame != _position) _streamAt = false;
    _position = frame;
}

int AudioClipReader::Read(std::span<float> out) {
    const AudioClip* clip = _clip.Get();
    if (!clip || _channels <= 0) return 0;
    const auto channels = static_cast<std::size_t>(_channels);
    // For stereo, 9 values make 4 whole frames, or 3 if only 3 remain.
    const int count = static_cast<int>(
        std::min<std::size_t>(out.size() / channels, static_cast<std::size_t>(_frames - _position)));
    if (count <= 0) return 0;
    const std::span<float> part = out.first(static_cast<std::size_t>(count) * channels);
    if (!_mp3) {
        const std::span<const float> data = clip->Data();
        std::copy_n(
            data.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(_position) * channels),
            part.size(), part.begin());
    } else {
        std::size_t got = 0;
        // A failed open is remembered and not tried again; the clip then reads as silence.
        if (!_stream && !_streamFailed) {
            _stream = codec::Mp3Stream::Open(_mp3);
            _streamFailed = !_stream || _stream->Channels() != _channels;
            _streamAt = false;
        }
        if (!_streamFailed) {
            if (!_streamAt) _streamAt = _stream->Seek(_position);
            if (_streamAt) got = _stream->Read(part) * channels;
        }
        std::fill(part.begin() + static_cast<std::ptrdiff_t>(got), part.end(), 0.0f);
        if (got < part.size()) _streamAt = false;  // past what it gives: silence from here on
    }
    // Silent frames count too, so a caller still reaches the end.
    _position += count;
    return count;
}

}  // namespace engine
