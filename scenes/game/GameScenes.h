#pragma once

namespace engine {
class SceneManager;
}

namespace vexo::scene::game {

// Registers the wheel game scene ("Game") with the scene manager.
void RegisterGameScene(engine::SceneManager& scenes);

}  // namespace vexo::scene::game
