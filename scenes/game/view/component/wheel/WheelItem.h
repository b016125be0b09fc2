#pragma once

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/ReactiveProperty.h"

namespace vexo::scene::game::view::component::wheel {

class WheelLight;

// The ring of lamps and its running light. A spin counts the light on from the lamp it rests on,
// one lamp per step, blinking and beeping at each lamp it reaches in a frame; it lands with the
// done clip, a flash, and the game event "WheelStopped" sent from this object.
class WheelItem : public engine::Component {
public:
    static constexpr const char* StoppedEvent = "WheelStopped";
    static constexpr double StepSeconds = 0.075;
    static constexpr double FlashWaitSeconds = 0.2;
    static constexpr int FlashCount = 3;

    // The lamps are the WheelLights of `lightContainer`'s children, in child order, taken now.
    WheelItem(engine::SceneObject& owner, engine::SceneObject& lightContainer_);

    std::shared_ptr<engine::AudioClip> beepClip;
    std::shared_ptr<engine::AudioClip> doneClip;
    engine::Ref<engine::SceneObject> lightContainer;

    // The light's step counter; the lit lamp is Index() mod the lamp count.
    int Index() const { return _index.Value(); }
    bool Running() const { return _running; }
    int LightCount() const { return static_cast<int>(_lights.size()); }
    WheelLight* Light(int position) const;

    // Sends the light `count` steps on over count × 0.075 s; ignored while a spin runs.
    void Spin(int count);
    void TurnOffLights();

    void Start() override;

private:
    void Blink(int value);
    void Land();

    rx::ReactiveProperty<int> _index{0};
    std::vector<engine::Ref<WheelLight>> _lights;
    bool _running = false;
};

}  // namespace vexo::scene::game::view::component::wheel
