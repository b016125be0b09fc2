#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/Object.h"
#include "tween/TweenCore.h"

namespace tween {

// The running tweens of one engine (kept in the engine's statics, so each engine starts with
// none). It advances them in the Tweens phase, in the order they were made, each by the frame's
// scaled or unscaled time. It works from a snapshot: a tween made while the phase runs (in a
// callback) first advances in the next frame's. An error thrown by a tween's callback goes to the
// log as an error line and kills that tween.
class TweenManager {
public:
    // The current engine's manager, hooked into its Tweens phase on first use.
    static TweenManager& Current();

    void Add(std::shared_ptr<TweenCore> tween);
    // Kills the top-level tweens whose target is `target`; returns how many.
    int KillTweensOf(const void* target, bool complete);
    // Top-level tweens still alive.
    std::size_t ActiveCount() const;

private:
    void Update(engine::Engine& engine);

    std::vector<std::shared_ptr<TweenCore>> _tweens;
    bool _hooked = false;
};

// Kills every running tween whose target is `target` (see SetTarget); with `complete` each jumps to
// its end first. Returns how many were killed.
int KillTweensOf(const void* target, bool complete = false);
int KillTweensOf(const engine::Object& target, bool complete = false);

}  // namespace tween
