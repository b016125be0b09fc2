#include "engine/AudioClip.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency, bool stream)
    : _name(std::move(name)),
      _samples(lengthSamples),
      _channels(channels),
      _frequency(frequency),
      _stream(stream) {
    if (lengthSamples <= 0) throw std::invalid_argument("an audio clip's length must be positive");
    if (channels <= 0) throw std::invalid_argument("an audio clip needs at least one channel");
    if (frequency <= 0) throw std::invalid_argument("an audio clip's frequency must be positive");
    const std::size_t size = static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels);
    _data.reset(static_cast<float*>(std::calloc(size, sizeof(float))));
    if (!_data) throw std::bad_alloc();
    _size = size;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool stream) {
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency, stream);
}

bool AudioClip::InRange(std::size_t count, int offsetSamples) const {
    if (!IsAlive() || offsetSamples < 0) return false;
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(_channels);
    return start <= _size && count <= _size - start;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    if (!InRange(out.size(), offsetSamples)) return false;
    const float* start =
        _data.get() + static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(_channels);
    std::copy_n(start, out.size(), out.begin());
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (!InRange(data.size(), offsetSamples)) return false;
    float* start =
        _data.get() + static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(_channels);
    std::copy(data.begin(), data.end(), start);
    return true;
}

void DestroyAsset(AudioClip& clip) {
    if (!clip.IsAlive()) return;
    clip._samples = 0;
    clip._data.reset();
    clip._size = 0;
    clip.Invalidate();
}

void DestroyAsset(const std::shared_ptr<AudioClip>& clip) {
    if (clip) DestroyAsset(*clip);
}

}  // namespace engine
