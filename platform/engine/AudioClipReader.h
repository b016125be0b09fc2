#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Object.h"

namespace codec {
class Mp3Stream;
}

namespace engine {

// Reads a clip's samples in order from a position that can be moved, as a player does: a clip
// of samples is read where they lie; a compressed clip is decoded as the reader goes, by a
// decoder of the reader's own (opened on the first read, so making a reader or moving it costs
// nothing), so several players can read one clip, each at its own place. A compressed clip
// that is decompressed later is still read from its MP3 by a reader made before.
//
// The reader watches the clip: once the clip is destroyed it reads nothing. Frames the decoder
// cannot give (a stream that ends early or breaks off) read as silence, so a reader always
// gives the clip's length. Main thread only.
class AudioClipReader {
public:
    explicit AudioClipReader(const AudioClip& clip);
    ~AudioClipReader();
    AudioClipReader(const AudioClipReader&) = delete;
    AudioClipReader& operator=(const AudioClipReader&) = delete;

    int Channels() const { return _channels; }
    // Frames in the clip.
    int Frames() const { return _frames; }
    // The frame the next read starts at.
    int Position() const { return _position; }
    // Clamped to 0..Frames().
    void Seek(int frame);
    // Whole frames from the position into `out` (interleaved; a trailing part of a frame is left
    // alone); returns the frames written, fewer than asked only at the end of the clip, none once
    // the clip is destroyed.
    int Read(std::span<float> out);

private:
    Ref<const AudioClip> _clip;
    std::shared_ptr<const std::vector<std::uint8_t>> _mp3;
    std::unique_ptr<codec::Mp3Stream> _stream;
    bool _streamFailed = false;
    bool _streamAt = false;  // the stream stands at _position
    int _channels;
    int _frames;
    int _position = 0;
};

}  // namespace engine
