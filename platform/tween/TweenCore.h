#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Object.h"
#include "tween/Ease.h"
#include "tween/LoopType.h"

namespace tween {

// The shared state of one tween: its options, its place on its timeline and its callbacks.
// Handles (Tween, Sequence) point at it; the engine's tween manager advances it in the Tweens
// phase, or, once added to a sequence, the sequence moves it.
//
// A tween's timeline is its delay, then its loops. Playing forwards it starts (start values are
// read once, OnStart) when its delay has passed, and completes at the end of its last loop
// (OnComplete, then it is killed unless auto-kill is off). Playing backwards it returns to the
// start of its first loop (OnRewind) and pauses there. A tween whose target object is destroyed
// is killed silently the next time it would run.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    // Times this close count as equal (frame times add up with rounding).
    static constexpr double kTimeEpsilon = 1e-9;

    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    void SetEase(Ease ease) { _ease = ease; }
    Ease GetEase() const { return _ease; }
    void SetDelay(double seconds) { _delay = seconds > 0 ? seconds : 0; }
    double Delay() const { return _delay; }
    // -1 (any negative): loops for ever; 0 counts as 1.
    void SetLoops(int loops, LoopType type);
    int Loops() const { return _loops; }
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    void SetTarget(const void* target);
    // Also watches the object: once it is destroyed the tween is killed silently.
    void SetTarget(const engine::Object& target);
    const void* Target() const { return _target; }

    void SetOnStart(std::function<void()> fn) { _onStart = std::move(fn); }
    void SetOnUpdate(std::function<void()> fn) { _onUpdate = std::move(fn); }
    void SetOnComplete(std::function<void()> fn) { _onComplete = std::move(fn); }
    void SetOnRewind(std::function<void()> fn) { _onRewind = std::move(fn); }

    // With `complete`, jumps to the end first (OnComplete runs); otherwise no callback runs.
    void Kill(bool complete);
    void Pause();
    void Play();
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    void PlayForward();
    void PlayBackwards();
    // Jumps to the end and completes. Ignored for infinite loops.
    void Complete();

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && _playing; }
    bool IsBackwards() const { return _backwards; }
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _nested; }
    // Started playing, or at least advanced into its delay (a sequence no longer accepts it).
    bool HasStarted() const { return _initialized || _elapsed > 0; }
    // One loop, or every loop (infinite for infinite loops).
    double Duration(bool includeLoops) const;
    // Time played since the start of the first loop, or of the current loop.
    double Elapsed(bool includeLoops) const;
    int CompletedLoops() const;
    // Delay plus every loop.
    double FullDuration() const;

    // Top-level tweens: advances by the frame's time (the manager calls this in the Tweens phase).
    void Advance(double dt);
    // Nested tweens: moves to `time` on this tween's own timeline (delay included; negative:
    // before its start), as the enclosing sequence's time moves forwards or backwards. Callbacks
    // run only when `fire` holds.
    void GotoNested(double time, bool forward, bool fire);
    // Hands the tween over to a sequence; it no longer runs on its own.
    void MarkNested() {
        _nested = true;
        _playing = false;
    }

protected:
    TweenCore() = default;

    virtual double LoopDuration() const = 0;
    // Reads the start values (once, when the tween first starts).
    virtual void Startup() {}
    // Shows the tween at eased progress `easedFraction` of one loop.
    virtual void Render(double easedFraction) = 0;
    // Back before the start: nested parts return to their start and fire again when passed.
    virtual void ResetTimeline() {}
    virtual void OnKilled() {}
    bool CallbacksMuted() const { return _mute > 0; }

private:
    class MuteScope;

    bool KillIfTargetGone();
    void SeekForward(double elapsed);
    void SeekBackward(double elapsed);
    void RenderSpan(double from, double to, bool forward);
    void RenderLoop(long loop, double position);
    void ShowStart();
    std::pair<long, double> LoopAt(double active) const;
    double ActiveDuration() const;
    double Active() const { return _elapsed > _delay ? _elapsed - _delay : 0; }
    void Fire(const std::function<void()>& fn);

    Ease _ease = Ease::OutQuad;
    double _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _ignoreTimeScale = false;
    bool _autoKill = true;
    const void* _target = nullptr;
    bool _watchesTarget = false;
    engine::Ref<const engine::Object> _watched;
    std::function<void()> _onStart, _onUpdate, _onComplete, _onRewind;

    double _elapsed = 0;  // on the timeline, delay included
    bool _initialized = false;
    bool _startFired = false;
    bool _complete = false;
    bool _playing = true;
    bool _backwards = false;
    bool _killed = false;
    bool _nested = false;
    int _mute = 0;
};

}  // namespace tween
