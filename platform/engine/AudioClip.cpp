/*
 * Holds a sound either as interleaved floats or as the MP3 it came from, and moves from the second
 * form to the first on demand. GetData on a compressed clip decodes just the range asked for
 * through a temporary AudioClipReader, while Data and SetData go through Decompress, which fills
 * the sample buffer and drops the MP3. That switch happens in const methods, so a const clip can
 * still change its storage.
 */
#include "engine/AudioClip.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>

#include "codec/Mp3Decoder.h"
#include "engine/AudioClipReader.h"

namespace engine {

AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency, bool stream)
    : _name(std::move(name)),
      _samples(lengthSamples),
      _channels(channels),
      _frequency(frequency),
      _stream(stream) {
    // The checks come before the multiplication because a negative int converted to size_t would
    // become a huge count.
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

std::shared_ptr<AudioClip> AudioClip::CreateCompressed(std::string name,
                                                       std::shared_ptr<const std::vector<std::uint8_t>> mp3) {
    const std::unique_ptr<codec::Mp3Stream> stream = codec::Mp3Stream::Open(mp3);
    // A clip counts its frames in an int, so a longer stream is refused rather than mangled by the
    // cast below.
    if (!stream || stream->Frames() > std::numeric_limits<int>::max()) return nullptr;
    return std::make_shared<AudioClip>(CompressedTag{}, std::move(name), std::move(mp3),
                                       static_cast<int>(stream->Frames()), stream->Channels(),
                                       stream->Frequency());
}

AudioClip::AudioClip(CompressedTag, std::string name, std::shared_ptr<const std::vector<std::uint8_t>> mp3,
                     int frames, int channels, int frequency)
    : _name(std::move(name)),
      _samples(frames),
      _channels(channels),
      _frequency(frequency),
      _stream(false),
      _compressed(std::move(mp3)) {
    // The pointer is tested through _compressed because mp3 has already been moved from in the
    // initialiser list.
    if (frames <= 0 || channels <= 0 || frequency <= 0 || !_compressed)
        throw std::invalid_argument("a compressed audio clip needs its MP3, frames, channels and rate");
}

void AudioClip::Decompress() const {
    if (!_compressed) return;
    const std::size_t size = static_cast<std::size_t>(_samples) * static_cast<std::size_t>(_channels);
    std::unique_ptr<float[], FreeSamples> data(static_cast<float*>(std::calloc(size, sizeof(float))));
    if (!data) throw std::bad_alloc();
    // The reader takes its own hold of the MP3 here, so _compressed must still be set. The members
    // change only after the read, so a failed allocation leaves the clip compressed.
    AudioClipReader reader(*this);
    reader.Read(std::span<float>(data.get(), size));
    _data = std::move(data);
    _size = size;
    _compressed.reset();
}

std::span<const float> AudioClip::Data() const {
    Decompress();
    return {_data.get(), _size};
}

bool AudioClip::InRange(std::size_t count, int offsetSamples) const {
    if (!IsAlive() || offsetSamples < 0) return false;
    const std::size_t size = static_cast<std::size_t>(_samples) * static_cast<std::size_t>(_channels);
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(_channels);
    // The count is in values and the offset in frames: 100 stereo frames hold 200 values, so
    // offset 90 starts at 180 and leaves room for 20. Subtracting, rather than adding start and
    // count, avoids overflow.
    return start <= size && count <= size - start;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    if (!InRange(out.size(), offsetSamples)) return false;
    if (_compressed) {
        AudioClipReader reader(*this);
        reader.Seek(offsetSamples);
        // Whole frames through the reader, then the values of a last part frame, if asked for.
        const auto channels = static_cast<std::size_t>(_channels);
        // With stereo and 5 values asked for, whole is 4 and the fifth comes from one more decoded
        // frame, which InRange has shown to lie inside the clip.
        const std::size_t whole = out.size() / channels * channels;
        reader.Read(out.first(whole));
        if (whole < out.size()) {
            std::vector<float> frame(channels);
            reader.Read(frame);
            std::copy_n(frame.begin(), out.size() - whole, out.begin() + static_cast<std::ptrdiff_t>(whole));
        }
        return true;
    }
    const float* start =
        _data.get() + static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(_channels);
    std::copy_n(start, out.size(), out.begin());
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (!InRange(data.size(), offsetSamples)) return false;
    // This follows the range check, so a refused write leaves the clip compressed.
    Decompress();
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
    // Readers made earlier still hold the MP3 through their own pointer.
    clip._compressed.reset();
    clip.Invalidate();
}

void DestroyAsset(const std::shared_ptr<AudioClip>& clip) {
    if (clip) DestroyAsset(*clip);
}

}  // namespace engine
