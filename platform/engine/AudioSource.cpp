/*
 * Turns the engine's unscaled clock into a play position and reads the clip along with it. The
 * position is _offset plus the time since _since, so starting, resuming and moving reset that pair
 * and call StartReading to line the reader up. Each Update first lets Pump read frames up to the
 * position into the output ring, then lets Settle end the play or wrap a loop.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"

namespace engine {
namespace {
// Frame times are sums of float steps; a play that has run its length to within this has ended.
constexpr double kEpsilon = 1e-9;
}  // namespace

double AudioSource::Now() {
    return Engine::Current().GetTime().unscaledTime();
}

double AudioSource::ClipLength() const {
    return _clip && _clip->IsAlive() ? _clip->Length() : 0.0;
}

double AudioSource::RawPosition() const {
    return _state == State::Playing ? _offset + (Now() - _since) : _offset;
}

bool AudioSource::Ended() const {
    const double length = ClipLength();
    // A missing or destroyed clip has length 0 and so counts as ended, which makes Settle stop the
    // play.
    return length <= 0 || (!_loop && RawPosition() + kEpsilon >= length);
}

void AudioSource::Settle() {
    if (_state != State::Playing) return;
    if (Ended()) {
        _state = State::Stopped;
        _offset = 0;
        StopReading();
        return;
    }
    const double length = ClipLength();
    if (const double p = RawPosition(); p + kEpsilon >= length) {
        // At 5 s in a 2 s loop, wraps is 2 and the offset becomes 1 s. The epsilon can round a
        // position just short of the end up to a wrap, so the result is held at 0 or more.
        const double wraps = std::floor((p + kEpsilon) / length);
        _offset = std::max(p - wraps * length, 0.0);
        _since = Now();
        // The frames read count from the new start too.
        _read = std::max<std::int64_t>(_read - static_cast<std::int64_t>(wraps) * _clip->Samples(), 0);
    }
}

void AudioSource::StartReading() {
    if (!_clip || !_clip->IsAlive()) return;
    if (!_reader) _reader = std::make_unique<AudioClipReader>(*_clip);
    const int frames = _clip->Samples();
    _read = static_cast<std::int64_t>(std::floor(_offset * _clip->Frequency()));
    _reader->Seek(static_cast<int>(std::min<std::int64_t>(_read, frames)));
    // The ring is laid out anew only when the channel count changes; StopReading has to zero it,
    // or the next play would begin with old samples in it.
    if (_outputChannels != _clip->Channels()) {
        _outputChannels = _clip->Channels();
        _output.assign(static_cast<std::size_t>(OutputFrames) * static_cast<std::size_t>(_outputChannels),
                       0.0f);
        _outputHead = 0;
    }
}

void AudioSource::StopReading() {
    _reader.reset();
    std::fill(_output.begin(), _output.end(), 0.0f);
    _scratch = {};
}

void AudioSource::Keep(std::span<const float> frames) {
    const auto channels = static_cast<std::size_t>(_outputChannels);
    const std::size_t capacity = static_cast<std::size_t>(OutputFrames);
    for (std::size_t f = 0; f < frames.size() / channels; ++f) {
        std::copy_n(frames.begin() + static_cast<std::ptrdiff_t>(f * channels), channels,
                    _output.begin() + static_cast<std::ptrdiff_t>(_outputHead * channels));
        _outputHead = (_outputHead + 1) % capacity;
    }
}

void AudioSource::Pump() {
    if (_state != State::Playing || !_reader || !_clip || !_clip->IsAlive()) return;
    const std::int64_t frames = _clip->Samples();
    std::int64_t target = static_cast<std::int64_t>(std::floor(RawPosition() * _clip->Frequency()));
    if (!_loop) target = std::min(target, frames);
    std::int64_t left = target - _read;
    if (left <= 0) return;
    // With _read at 0 and a target of 10000, left is 10000, so _read jumps to 5904 and 4096 frames
    // are read. In a looping clip of 1000 frames the reader then goes to frame 904.
    if (left > OutputFrames) {
        // Only the last OutputFrames are kept: what comes before them need not be decoded.
        _read += left - OutputFrames;
        left = OutputFrames;
        _reader->Seek(static_cast<int>(_loop ? _read % frames : std::min(_read, frames)));
    }
    const auto channels = static_cast<std::size_t>(_clip->Channels());
    _scratch.resize(1024 * channels);
    while (left > 0) {
        if (_reader->Position() >= frames) {
            if (!_loop) break;
            _reader->Seek(0);
        }
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(left, 1024));
        const int got = _reader->Read(std::span<float>(_scratch).first(want * channels));
        // Without this, a read that gives nothing would leave left unchanged and the loop would
        // not end.
        if (got <= 0) break;
        Keep(std::span<const float>(_scratch).first(static_cast<std::size_t>(got) * channels));
        left -= got;
        _read += got;
    }
}

void AudioSource::GetOutputData(std::span<float> out, int channel) const {
    if (channel < 0) throw std::invalid_argument("AudioSource.GetOutputData: a channel is 0 or more");
    std::fill(out.begin(), out.end(), 0.0f);
    if (!_reader || channel >= _outputChannels) return;
    const std::size_t capacity = static_cast<std::size_t>(OutputFrames);
    const auto channels = static_cast<std::size_t>(_outputChannels);
    const std::size_t n = std::min(out.size(), capacity);
    // The newest frame is just before the head.
    for (std::size_t i = 0; i < n; ++i) {
        // With the head at 10 and n at 4 this gives frames 6 to 9. Adding capacity first keeps the
        // unsigned subtraction from going below zero.
        const std::size_t frame = (_outputHead + capacity - n + i) % capacity;
        out[out.size() - n + i] = _output[frame * channels + static_cast<std::size_t>(channel)];
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    // Stopping first drops the reader, which StartReading would otherwise reuse for the new clip.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || ClipLength() <= 0) return;
    if (_state == State::Playing) _offset = 0;
    // SetTime can leave the offset exactly at the end, where a play would be over at once.
    if (_offset >= ClipLength()) _offset = 0;
    _state = State::Playing;
    _since = Now();
    StartReading();
}

void AudioSource::Pause() {
    // An ended play becomes stopped here instead of paused. The time is then taken before the
    // state changes, since Time returns the old _offset when not playing.
    Settle();
    if (_state != State::Playing) return;
    _offset = Time();
    _state = State::Paused;
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    _since = Now();
    StartReading();
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _offset = 0;
    StopReading();
}

bool AudioSource::IsPlaying() const {
    return _state == State::Playing && !Ended();
}

void AudioSource::SetLoop(bool loop) {
    // Settled under the old flag: a loop at 5 s of a 2 s clip is first brought back to 1 s, or
    // turning looping off would end it at once.
    Settle();
    _loop = loop;
}

double AudioSource::Time() const {
    if (_state != State::Playing) return _offset;
    if (Ended()) return 0;
    return std::fmod(RawPosition(), ClipLength());
}

void AudioSource::SetTime(double seconds) {
    _offset = std::clamp(seconds, 0.0, ClipLength());
    if (_state != State::Playing) return;
    _since = Now();
    StartReading();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Start() {
    _started = true;
    // A play that code has already started or paused is left as it is.
    if (_playOnAwake && _state == State::Stopped) Play();
}

void AudioSource::Update() {
    // Pump must run before the wrap: with _read at 90 of 100 frames and the position at 110,
    // wrapping first would clamp _read to 0 and lose the last 10 frames.
    Pump();
    Settle();
}

void AudioSource::OnEnable() {
    // The first enable plays from Start, once the assembly has set the clip.
    if (_started && _playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

std::string AudioSource::DebugState() const {
    if (IsPlaying()) return "audio playing";
    if (IsPaused()) return "audio paused";
    return {};
}

}  // namespace engine
