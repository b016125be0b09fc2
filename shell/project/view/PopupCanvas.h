#pragma once

#include "engine/Component.h"

namespace vexo::project::view {

// Marks the popup canvas in scene data.
class PopupCanvas : public engine::Component {
public:
    explicit PopupCanvas(engine::SceneObject& owner) : Component(owner) {}
};

}  // namespace vexo::project::view
