#pragma once

#include "engine/Component.h"
#include "ui/IRaycastTarget.h"

namespace vexo::scene::home::component {

// Makes the round wheel catch the pointer inside the circle that fits its rectangle, however it
// is turned.
class CircleHitArea : public engine::Component, public ui::IRaycastTarget {
public:
    explicit CircleHitArea(engine::SceneObject& owner) : Component(owner) {}

    bool RaycastHit(glm::vec2 screenPoint) const override;
};

}  // namespace vexo::scene::home::component
