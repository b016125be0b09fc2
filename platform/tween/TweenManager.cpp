/*
 * Keeps the list of launched tweens for an engine and advances them once per frame from a callback
 * in the Tweens phase. Tweens that are killed or taken over by a sequence stay in the list until
 * the end of the next Update, so the other methods filter them out.
 */
#include "tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "base/Log.h"
#include "engine/Engine.h"

namespace tween {

TweenManager& TweenManager::Current() {
    auto& current = engine::Engine::Current();
    auto& manager = current.Static<TweenManager>();
    // Hooked on first use and once per manager; a second callback would advance the tweens twice a
    // frame.
    if (!manager._hooked) {
        manager._hooked = true;
        engine::Engine* owner = &current;
        current.AddFrameCallback(engine::Phase::Tweens, [&manager, owner] { manager.Update(*owner); });
    }
    return manager;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    _tweens.push_back(std::move(tween));
}

void TweenManager::Update(engine::Engine& engine) {
    const auto& time = engine.GetTime();
    // A callback may launch tweens and so reallocate _tweens during the loop. The copy keeps the
    // iteration valid, and the newcomers first advance in the next Update.
    const auto snapshot = _tweens;
    for (const auto& tween : snapshot) {
        // Tested inside the loop because a callback run earlier in this same pass may have killed
        // or nested this tween.
        if (!tween->IsActive() || tween->IsNested()) continue;
        try {
            tween->Advance(tween->IgnoresTimeScale() ? time.unscaledDeltaTime() : time.deltaTime());
        } catch (const std::exception& e) {
            base::Log::Error(std::string("tween: a callback failed, the tween is killed: ") + e.what());
            // The failing tween is dropped without further callbacks, and the rest still advance
            // this frame.
            tween->Kill(false);
        }
    }
    std::erase_if(_tweens, [](const auto& t) { return !t->IsActive() || t->IsNested(); });
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument would otherwise match all of them.
    if (!target) return 0;
    int killed = 0;
    // Killing with complete runs OnComplete, which may launch tweens, hence a copy here too.
    const auto snapshot = _tweens;
    for (const auto& tween : snapshot) {
        if (!tween->IsActive() || tween->IsNested() || tween->Target() != target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        _tweens.begin(), _tweens.end(), [](const auto& t) { return t->IsActive() && !t->IsNested(); }));
}

int KillTweensOf(const void* target, bool complete) {
    return TweenManager::Current().KillTweensOf(target, complete);
}

int KillTweensOf(const engine::Object& target, bool complete) {
    return KillTweensOf(static_cast<const void*>(&target), complete);
}

}  // namespace tween
