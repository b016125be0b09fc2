#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

// A particle effect's playback: it plays for its main module's duration (once, or again and
// again when it loops), and its last particles live on for their start lifetime after the
// emission has ended. It starts playing when first enabled when it plays on awake. Time runs on
// the scaled clock, times the simulation speed, in the update phase.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5;  // seconds of one emission cycle
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 5;  // seconds a particle lives
        float simulationSpeed = 1;
    };

    explicit ParticleSystem(SceneObject& owner) : Component(owner) {}
    ParticleSystem(SceneObject& owner, const MainModule& main) : Component(owner), _main(main) {}

    const MainModule& Main() const { return _main; }
    MainModule& Main() { return _main; }

    void Play();
    void Pause() { _playing = false; }
    // Ends the emission; what was emitted lives on for its lifetime.
    void Stop();
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return !_playing && _started && !_stopped; }
    bool IsStopped() const { return _stopped; }
    // Emitting, or particles of an ended emission still alive.
    bool IsAlive() const;
    // Seconds into the current emission cycle.
    float PlaybackTime() const { return static_cast<float>(_time); }

    void OnEnable() override;
    void Update() override;
    std::string DebugState() const override;

private:
    MainModule _main;
    bool _playing = false;
    bool _started = false;
    bool _stopped = true;
    bool _awoken = false;
    double _time = 0;
    double _sinceStop = 0;
};

}  // namespace engine
