#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "engine/Object.h"

namespace engine {

// Sampled sound in memory: `Samples()` frames of `Channels()` interleaved float values at
// `Frequency()` frames a second. Offsets and lengths are counted in frames ("samples per
// channel"), as the engine does. The samples are allocated zeroed but untouched, so a long
// clip's memory is mapped in only as it is written. DestroyAsset frees the samples and marks the
// clip gone: it then reports no samples and a length of 0, and its data can no longer be read or
// written.
class AudioClip : public Object {
public:
    // A silent clip. Throws std::invalid_argument unless length, channels and frequency are
    // positive, std::bad_alloc when its samples cannot be had.
    AudioClip(std::string name, int lengthSamples, int channels, int frequency, bool stream = false);
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool stream = false);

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

    // Copies `out.size()` interleaved values starting at frame `offsetSamples`. Returns false,
    // copying nothing, when the range reaches outside the clip or the clip is destroyed.
    bool GetData(std::span<float> out, int offsetSamples) const;
    // Overwrites values starting at frame `offsetSamples`; false (nothing written) when the range
    // reaches outside the clip or the clip is destroyed.
    bool SetData(std::span<const float> data, int offsetSamples);
    // Every interleaved value (empty once destroyed).
    std::span<const float> Data() const { return {_data.get(), _size}; }

private:
    friend void DestroyAsset(AudioClip& clip);
    bool InRange(std::size_t count, int offsetSamples) const;

    struct FreeSamples {
        void operator()(float* samples) const noexcept { std::free(samples); }
    };

    std::string _name;
    int _samples;
    int _channels;
    int _frequency;
    bool _stream;
    // calloc'd: zero pages that are mapped in only once written.
    std::unique_ptr<float[], FreeSamples> _data;
    std::size_t _size = 0;
};

// Frees the clip's samples and marks it gone. Destroying twice is harmless; a null pointer is
// ignored.
void DestroyAsset(AudioClip& clip);
void DestroyAsset(const std::shared_ptr<AudioClip>& clip);

}  // namespace engine
