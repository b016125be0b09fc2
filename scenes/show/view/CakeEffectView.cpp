/*
 * Shows the cake's effects in three ways: flags and balloons are switched on and off in place,
 * ribbon and party-popper bursts are instantiated and destroyed on a timer, and the birthday music
 * is a toggle that also drives animators. Bad indexes and absent templates, places, layers or
 * particle systems are logged rather than thrown. Only the music keeps state between calls, the
 * flag and the sound controller, which ShowMusic and HideMusic change together.
 */
#include "scenes/show/view/CakeEffectView.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/LayerMask.h"
#include "engine/ParticleSystem.h"
#include "shell/core/SoundNames.h"
#include "ui/SoundManager.h"

namespace vexo::scene::show::view {

void CakeEffectView::Start() {
    HideAll(flags);
    HideAll(balloons);
}

void CakeEffectView::HideAll(std::vector<engine::Ref<engine::SceneObject>>& objects) {
    for (const auto& ref : objects)
        if (auto* o = ref.Get()) o->SetActive(false);
}

void CakeEffectView::Toggle(std::vector<engine::Ref<engine::SceneObject>>& objects, int index,
                            const char* what) {
    // The sign is tested before the cast to an unsigned type, and the bounds before the element is
    // read; an empty reference counts as no object.
    if (index < 0 || static_cast<std::size_t>(index) >= objects.size() ||
        !objects[static_cast<std::size_t>(index)]) {
        base::Log::Error(fmt::format("CakeEffectView: there is no {0} {1}", what, index));
        return;
    }
    auto& chosen = *objects[static_cast<std::size_t>(index)];
    // With flag 1 showing, a call for 0 hides 1 and shows 0; a second call for 0 hides it and
    // leaves none.
    if (chosen.ActiveSelf()) {
        chosen.SetActive(false);
        return;
    }
    HideAll(objects);
    chosen.SetActive(true);
}

void CakeEffectView::ShowFlag(int index) {
    Toggle(flags, index, "flag");
}

void CakeEffectView::ShowBalloon(int index) {
    Toggle(balloons, index, "balloon");
}

const engine::Prefab* CakeEffectView::Choose(const std::vector<engine::Prefab>& templates, const char* what) {
    if (templates.empty()) {
        base::Log::Error(fmt::format("CakeEffectView: no {0} template", what));
        return nullptr;
    }
    const int index = engine::Engine::Current().Random().Range(0, static_cast<int>(templates.size()));
    // The pointer leads into the caller's vector, so it holds only while that vector is unchanged;
    // the callers here use it at once.
    return &templates[static_cast<std::size_t>(index)];
}

void CakeEffectView::Burst(const engine::Prefab& prefab, engine::SceneObject* parent) {
    if (!parent) {
        base::Log::Error(fmt::format("CakeEffectView: no place for the burst \"{0}\"", prefab.Name()));
        return;
    }
    auto& burst = prefab.Instantiate(parent);
    // A negative layer means the name is unknown; the burst then stays on the layer it was made
    // with.
    if (const int layer = engine::LayerMask::NameToLayer(LayerName); layer >= 0)
        burst.SetLayerRecursively(layer);
    else
        base::Log::Error(fmt::format("CakeEffectView: no layer is named \"{0}\"", LayerName));
    auto* particles = burst.GetComponentInChildren<engine::ParticleSystem>(true);
    if (!particles)
        base::Log::Error(
            fmt::format("CakeEffectView: the burst \"{0}\" has no particle system", prefab.Name()));
    // Without a particle system there is no duration to wait for, so the delay is 0.
    engine::Engine::Current().Destroy(burst, particles ? particles->Main().duration : 0.0);
}

void CakeEffectView::ShowRibbon() {
    ui::SoundManager::Instance().Play(core::SoundData::Effect, core::Effect::Ribbon);
    if (const auto* prefab = Choose(ribbons, "ribbon")) Burst(*prefab, ribbon.Get());
}

void CakeEffectView::ShowPullGun() {
    ui::SoundManager::Instance().Play(core::SoundData::Effect, core::Effect::PullGun);
    // One template is chosen for both sides, so the left and right bursts match.
    if (const auto* prefab = Choose(pullGuns, "party-popper")) {
        Burst(*prefab, pullGunL.Get());
        Burst(*prefab, pullGunR.Get());
    }
}

void CakeEffectView::SetTrigger(const char* trigger) {
    for (const auto& ref : musics)
        if (auto* o = ref.Get())
            if (auto* animator = o->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

void CakeEffectView::ShowMusic() {
    if (_hasMusic) {
        HideMusic();
        return;
    }
    _hasMusic = true;
    _controller = ui::SoundManager::Instance().Play(core::SoundData::Effect, core::Effect::Birthday);
    SetTrigger(PlayTrigger);
}

void CakeEffectView::HideMusic() {
    // The controller is empty when no music was started, as when ResetAll calls this; the exit
    // trigger is sent all the same.
    if (_controller) _controller->Stop();
    _controller.reset();
    SetTrigger(ExitTrigger);
    _hasMusic = false;
}

void CakeEffectView::ResetAll() {
    HideMusic();
    HideAll(flags);
    HideAll(balloons);
}

}  // namespace vexo::scene::show::view
