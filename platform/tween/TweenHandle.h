#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Object.h"
#include "tween/Ease.h"
#include "tween/LoopType.h"
#include "tween/TweenCore.h"

namespace tween {

// The options and controls every tween handle shares; setters return the handle for chaining.
// Copies share the same tween. A default-made handle refers to no tween: its setters and controls
// do nothing and it reports inactive.
template <typename Self>
class TweenHandle {
public:
    Self& SetEase(Ease ease) {
        return Apply([&](TweenCore& c) { c.SetEase(ease); });
    }
    Self& SetDelay(double seconds) {
        return Apply([&](TweenCore& c) { c.SetDelay(seconds); });
    }
    // -1 loops for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Apply([&](TweenCore& c) { c.SetLoops(loops, type); });
    }
    // Runs on unscaled time (unaffected by the time scale) when `ignoreTimeScale` holds.
    Self& SetUpdate(bool ignoreTimeScale) {
        return Apply([&](TweenCore& c) { c.SetIgnoreTimeScale(ignoreTimeScale); });
    }
    // Off: the tween stays after completing, so it can be restarted or played backwards.
    Self& SetAutoKill(bool autoKill) {
        return Apply([&](TweenCore& c) { c.SetAutoKill(autoKill); });
    }
    // What KillTweensOf finds it by.
    Self& SetTarget(const void* target) {
        return Apply([&](TweenCore& c) { c.SetTarget(target); });
    }
    // As above, and the tween is killed silently once the object is destroyed.
    Self& SetTarget(const engine::Object& target) {
        return Apply([&](TweenCore& c) { c.SetTarget(target); });
    }

    Self& OnStart(std::function<void()> fn) {
        return Apply([&](TweenCore& c) { c.SetOnStart(std::move(fn)); });
    }
    Self& OnUpdate(std::function<void()> fn) {
        return Apply([&](TweenCore& c) { c.SetOnUpdate(std::move(fn)); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Apply([&](TweenCore& c) { c.SetOnComplete(std::move(fn)); });
    }
    // Back at the start: by Rewind or by playing backwards to it.
    Self& OnRewind(std::function<void()> fn) {
        return Apply([&](TweenCore& c) { c.SetOnRewind(std::move(fn)); });
    }

    // Without `complete` no callback runs; with it the tween jumps to its end first.
    void Kill(bool complete = false) {
        if (_core) _core->Kill(complete);
    }
    Self& Pause() {
        return Apply([](TweenCore& c) { c.Pause(); });
    }
    Self& Play() {
        return Apply([](TweenCore& c) { c.Play(); });
    }
    Self& Restart(bool includeDelay = true) {
        return Apply([&](TweenCore& c) { c.Restart(includeDelay); });
    }
    // Back to the start, paused.
    Self& Rewind(bool includeDelay = true) {
        return Apply([&](TweenCore& c) { c.Rewind(includeDelay); });
    }
    Self& PlayForward() {
        return Apply([](TweenCore& c) { c.PlayForward(); });
    }
    Self& PlayBackwards() {
        return Apply([](TweenCore& c) { c.PlayBackwards(); });
    }
    // Jumps to the end (OnComplete runs); ignored for infinite loops.
    Self& Complete() {
        return Apply([](TweenCore& c) { c.Complete(); });
    }

    bool IsActive() const { return _core && _core->IsActive(); }
    bool IsPlaying() const { return _core && _core->IsPlaying(); }
    bool IsBackwards() const { return _core && _core->IsBackwards(); }
    bool IsComplete() const { return _core && _core->IsComplete(); }
    double Duration(bool includeLoops = true) const { return _core ? _core->Duration(includeLoops) : 0; }
    double Elapsed(bool includeLoops = true) const { return _core ? _core->Elapsed(includeLoops) : 0; }
    int CompletedLoops() const { return _core ? _core->CompletedLoops() : 0; }
    const void* Target() const { return _core ? _core->Target() : nullptr; }

    const std::shared_ptr<TweenCore>& Core() const { return _core; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    std::shared_ptr<TweenCore> _core;

private:
    template <typename F>
    Self& Apply(F&& f) {
        if (_core) f(*_core);
        return static_cast<Self&>(*this);
    }
};

}  // namespace tween
