#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/Image.h"

namespace vexo::scene::game::view::component::wheel {

// The glow before the end: its image's alpha pulses in and out three times over six seconds,
// then the game event "GlowCompleted" is sent from this object.
class WheelGlow : public engine::Component {
public:
    static constexpr const char* CompletedEvent = "GlowCompleted";
    static constexpr double FadeSeconds = 1;
    static constexpr int Loops = 6;

    explicit WheelGlow(engine::SceneObject& owner) : Component(owner) {}

    void Show(bool instantAction);
    void Hide(bool instantAction);
    float Alpha() const;

    void Awake() override;
    void Start() override;

private:
    void SetAlpha(float alpha);

    engine::Ref<ui::Image> _image;
};

}  // namespace vexo::scene::game::view::component::wheel
