#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

// Sampled sound in memory: `Samples()` frames of `Channels()` interleaved float values at
// `Frequency()` frames a second. Offsets and lengths are counted in frames ("samples per
// channel"), as the engine does. The samples are allocated zeroed but untouched, so a long
// clip's memory is mapped in only as it is written. DestroyAsset frees the samples and marks the
// clip gone: it then reports no samples and a length of 0, and its data can no longer be read or
// written.
//
// A compressed clip (CreateCompressed) keeps the MP3 it was loaded from instead of its samples,
// as a game engine's streamed clips do, and is decoded as it is read: each player (an
// AudioSource, through an AudioClipReader) decodes its own stream as it plays, GetData decodes the
// range asked for, and Data or SetData decompresses the clip for good (its samples are then held
// as any other clip's, and the MP3 let go). Everything else behaves as for any clip.
class AudioClip : public Object {
    struct CompressedTag {};

public:
    // A silent clip. Throws std::invalid_argument unless length, channels and frequency are
    // positive, std::bad_alloc when its samples cannot be had.
    AudioClip(std::string name, int lengthSamples, int channels, int frequency, bool stream = false);
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool stream = false);
    // A clip of the MP3 `mp3` (shared, not copied) that stays compressed; its length, channels
    // and rate are read from the stream at once (its frames are counted, nothing is decoded).
    // Null when the bytes hold no MP3 audio or no samples.
    static std::shared_ptr<AudioClip> CreateCompressed(std::string name,
                                                       std::shared_ptr<const std::vector<std::uint8_t>> mp3);
    // Use CreateCompressed.
    AudioClip(CompressedTag, std::string name, std::shared_ptr<const std::vector<std::uint8_t>> mp3,
              int frames, int channels, int frequency);

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    int Frequency() const { return _frequency; }
    int Channels() const { return _channels; }
    // Frames in the clip.
    int Samples() const { return _samples; }
    // Seconds.
    double Length() const { return _frequency > 0 ? static_cast<double>(_samples) / _frequency : 0.0; }
    // Recorded from Create; a streamed clip behaves as any other here.
    bool IsStream() const { return _stream; }
    // Holds its MP3 rather than its samples (until Data or SetData decompresses it).
    bool IsCompressed() const { return static_cast<bool>(_compressed); }
    // The MP3 of a compressed clip, null otherwise.
    const std::shared_ptr<const std::vector<std::uint8_t>>& CompressedData() const { return _compressed; }

    // Copies `out.size()` interleaved values starting at frame `offsetSamples` (a compressed clip
    // decodes that range). Returns false, copying nothing, when the range reaches outside the
    // clip or the clip is destroyed.
    bool GetData(std::span<float> out, int offsetSamples) const;
    // Overwrites values starting at frame `offsetSamples` (decompressing a compressed clip
    // first); false (nothing written) when the range reaches outside the clip or the clip is
    // destroyed.
    bool SetData(std::span<const float> data, int offsetSamples);
    // Every interleaved value (empty once destroyed); decompresses a compressed clip first.
    std::span<const float> Data() const;

private:
    friend void DestroyAsset(AudioClip& clip);
    bool InRange(std::size_t count, int offsetSamples) const;
    // Decodes the whole MP3 into samples and lets it go; the clip is then like any other.
    void Decompress() const;

    struct FreeSamples {
        void operator()(float* samples) const noexcept { std::free(samples); }
    };

    std::string _name;
    int _samples;
    int _channels;
    int _frequency;
    bool _stream;
    // calloc'd: zero pages that are mapped in only once written. Made from the MP3 on the first
    // need of them, hence mutable.
    mutable std::unique_ptr<float[], FreeSamples> _data;
    mutable std::size_t _size = 0;
    mutable std::shared_ptr<const std::vector<std::uint8_t>> _compressed;
};

// Frees the clip's samples and marks it gone. Destroying twice is harmless; a null pointer is
// ignored.
void DestroyAsset(AudioClip& clip);
void DestroyAsset(const std::shared_ptr<AudioClip>& clip);

}  // namespace engine
