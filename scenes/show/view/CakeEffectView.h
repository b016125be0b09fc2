#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/SceneObject.h"
#include "ui/SoundController.h"

namespace vexo::scene::show::view {

// The cake's effects: two flags and two balloons (at most one of each shows), ribbon and
// party-popper bursts made from templates chosen at random and put on the layer "CakeEffect"
// (drawn by a camera of its own over the camera image), each destroyed after its particle
// system's duration, and the birthday music with its animated objects (triggers "Play" and
// "Exit").
class CakeEffectView : public engine::Component {
public:
    static constexpr const char* LayerName = "CakeEffect";
    static constexpr const char* PlayTrigger = "Play";
    static constexpr const char* ExitTrigger = "Exit";

    explicit CakeEffectView(engine::SceneObject& owner) : Component(owner) {}

    std::vector<engine::Ref<engine::SceneObject>> flags;
    std::vector<engine::Ref<engine::SceneObject>> balloons;
    std::vector<engine::Prefab> ribbons;
    std::vector<engine::Prefab> pullGuns;
    // Where the bursts are made.
    engine::Ref<engine::SceneObject> ribbon;
    engine::Ref<engine::SceneObject> pullGunL;
    engine::Ref<engine::SceneObject> pullGunR;
    // Each carries an animator with the triggers "Play" and "Exit".
    std::vector<engine::Ref<engine::SceneObject>> musics;

    // Toggles flag `index`, hiding the other flags.
    void ShowFlag(int index);
    // Toggles balloon `index`, hiding the other balloons.
    void ShowBalloon(int index);
    void ShowRibbon();
    void ShowPullGun();
    // Starts the birthday music, or stops it when it plays.
    void ShowMusic();
    void HideMusic();
    // Music off, flags and balloons hidden; running bursts end by themselves.
    void ResetAll();

    bool HasMusic() const { return _hasMusic; }

    // Hides every flag and balloon.
    void Start() override;

private:
    static void Toggle(std::vector<engine::Ref<engine::SceneObject>>& objects, int index, const char* what);
    static void HideAll(std::vector<engine::Ref<engine::SceneObject>>& objects);
    void SetTrigger(const char* trigger);
    // Makes a burst from `prefab` under `parent` on the effect layer and destroys it after its
    // particle system's duration.
    void Burst(const engine::Prefab& prefab, engine::SceneObject* parent);
    // One of `templates` chosen with the engine's random source, or null when there is none.
    static const engine::Prefab* Choose(const std::vector<engine::Prefab>& templates, const char* what);

    std::shared_ptr<ui::SoundController> _controller;
    bool _hasMusic = false;
};

}  // namespace vexo::scene::show::view
