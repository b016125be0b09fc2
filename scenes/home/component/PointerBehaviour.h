#pragma once

#include "engine/Component.h"

namespace vexo::scene::home::component {

// A pointer that turns, about its local z axis, to one of four preset angles named after what it
// points at. The scene binds the four operations to UI events.
class PointerBehaviour : public engine::Component {
public:
    explicit PointerBehaviour(engine::SceneObject& owner) : Component(owner) {}

    // Degrees about the local z axis.
    float noneAngle = 180;
    float languageAngle = 0;
    float guideAngle = 45;
    float loginAngle = 90;
    // Seconds per turn.
    float duration = 0.2f;

    void SetPointerToNone();
    void SetPointerToLanguage();
    void SetPointerToGuide();
    void SetPointerToLogin();

    void Start() override;

private:
    // The shorter way round, overshooting a little before it settles. A turn that is still running
    // is not stopped.
    void TweenRotate(float angle);
};

}  // namespace vexo::scene::home::component
