#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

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
    return length <= 0 || (!_loop && RawPosition() + kEpsilon >= length);
}

void AudioSource::Settle() {
    if (_state != State::Playing) return;
    if (Ended()) {
        _state = State::Stopped;
        _offset = 0;
        return;
    }
    const double length = ClipLength();
    if (const double p = RawPosition(); p + kEpsilon >= length) {
        _offset = std::fmod(p, length);
        _since = Now();
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || ClipLength() <= 0) return;
    if (_state == State::Playing) _offset = 0;
    if (_offset >= ClipLength()) _offset = 0;
    _state = State::Playing;
    _since = Now();
}

void AudioSource::Pause() {
    Settle();
    if (_state != State::Playing) return;
    _offset = Time();
    _state = State::Paused;
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    _since = Now();
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _offset = 0;
}

bool AudioSource::IsPlaying() const {
    return _state == State::Playing && !Ended();
}

void AudioSource::SetLoop(bool loop) {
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
    if (_state == State::Playing) _since = Now();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Start() {
    _started = true;
    if (_playOnAwake && _state == State::Stopped) Play();
}

void AudioSource::Update() {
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
