/*
 * Keeps a list of animation steps and advances it in the engine's tweens phase. Instance() hooks
 * the animator to its engine on first use, Run() appends an entry stamped with the current frame,
 * and Advance() keeps the entries whose step returns true.
 */
#include "ui/ViewAnimator.h"

#include "engine/Component.h"
#include "engine/Engine.h"

namespace ui {

ViewAnimator& ViewAnimator::Instance() {
    engine::Engine& e = engine::Engine::Current();
    auto& animator = e.Static<ViewAnimator>();
    if (!animator._engine) animator.Attach(e);
    return animator;
}

void ViewAnimator::Attach(engine::Engine& engine) {
    _engine = &engine;
    engine.AddFrameCallback(engine::Phase::Tweens, [this] { Advance(); });
}

void ViewAnimator::Run(engine::Ref<engine::Component> owner, Step step) {
    _running.push_back({std::move(owner), std::move(step), _engine->GetTime().frameCount()});
}

void ViewAnimator::Advance() {
    const long frame = _engine->GetTime().frameCount();
    const double dt = _engine->GetTime().unscaledDeltaTime();
    // Steps may start new animations; those wait for the next frame.
    auto batch = std::move(_running);
    _running.clear();
    std::vector<Entry> keep;
    for (auto& entry : batch) {
        if (!entry.owner) continue;
        // An entry added in frame 10 is kept without a step while the count is 10 and first steps
        // in 11.
        if (entry.addedFrame >= frame || entry.step(dt)) keep.push_back(std::move(entry));
    }
    for (auto& entry : _running) keep.push_back(std::move(entry));
    _running = std::move(keep);
}

}  // namespace ui
