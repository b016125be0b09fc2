#pragma once

#include "engine/Component.h"

namespace vexo::project::view {

// Marks the main canvas of a scene in scene data.
class MasterCanvas : public engine::Component {
public:
    explicit MasterCanvas(engine::SceneObject& owner) : Component(owner) {}
};

}  // namespace vexo::project::view
