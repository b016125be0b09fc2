#pragma once

namespace engine {

// The engine's virtual clock, advanced by the host one frame at a time.
class Time {
public:
    double time() const { return _time; }
    double deltaTime() const { return _deltaTime; }
    double unscaledTime() const { return _unscaledTime; }
    double unscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Time the app has run in frames (not scaled, stands still while suspended).
    double realtimeSinceStartup() const { return _unscaledTime; }
    long frameCount() const { return _frameCount; }
    double timeScale() const { return _timeScale; }
    void SetTimeScale(double s) { _timeScale = s; }

    // The current engine's clock.
    static const Time& Current();

private:
    friend class Engine;
    void Advance(double dt) {
        ++_frameCount;
        _unscaledDeltaTime = dt;
        _unscaledTime += dt;
        _deltaTime = dt * _timeScale;
        _time += _deltaTime;
    }
    double _time = 0, _deltaTime = 0, _unscaledTime = 0, _unscaledDeltaTime = 0, _timeScale = 1;
    long _frameCount = 0;
};

}  // namespace engine
