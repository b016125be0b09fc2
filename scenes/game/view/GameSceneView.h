#pragma once

#include "engine/Component.h"

namespace vexo::scene::game {

// The game scene's root view; it carries nothing.
class GameSceneView : public engine::Component {
public:
    explicit GameSceneView(engine::SceneObject& owner) : Component(owner) {}
};

}  // namespace vexo::scene::game
