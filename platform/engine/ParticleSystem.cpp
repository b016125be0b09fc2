/*
 * Advances a particle effect by scaled frame time. While it plays, _time runs; once stopped,
 * _sinceStop runs instead and IsAlive compares it with the start lifetime. A pause freezes both,
 * and Play then resumes where it was, restarting from zero only after a stop.
 */
#include "engine/ParticleSystem.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Time.h"

namespace engine {

void ParticleSystem::OnEnable() {
    if (_awoken) return;
    _awoken = true;
    if (_main.playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (_stopped) {
        _time = 0;
        _sinceStop = 0;
    }
    _playing = _started = true;
    _stopped = false;
}

void ParticleSystem::Stop() {
    if (_stopped) return;
    _playing = false;
    _stopped = true;
    _sinceStop = 0;
}

bool ParticleSystem::IsAlive() const {
    return !_stopped || (_started && _sinceStop < _main.startLifetime);
}

void ParticleSystem::Update() {
    const double dt = Time::Current().deltaTime() * _main.simulationSpeed;
    // The negated test also turns away a NaN step, along with zero and negative ones.
    if (!(dt > 0)) return;
    if (_stopped) {
        _sinceStop += dt;
        return;
    }
    if (!_playing) return;
    _time += dt;
    if (_main.duration <= 0) {
        Stop();
        return;
    }
    if (_time < _main.duration) return;
    if (_main.loop) {
        // Drops whole cycles after a long step: 12 s into a 5 s cycle becomes 2 s.
        _time = std::fmod(_time, static_cast<double>(_main.duration));
    } else {
        const double over = _time - _main.duration;
        _time = _main.duration;
        Stop();
        // Set after Stop, which zeroes it, so that the overshoot counts towards the particles'
        // lifetime: reaching 5.2 s of 5 s leaves 0.2 s already spent.
        _sinceStop = over;
    }
}

std::string ParticleSystem::DebugState() const {
    return fmt::format("particles={} duration={:g}", _playing ? "playing" : (_stopped ? "stopped" : "paused"),
                       _main.duration);
}

}  // namespace engine
