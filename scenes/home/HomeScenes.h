#pragma once

namespace engine {
class SceneManager;
}

namespace vexo::scene::home {

// Registers the home scene ("Home") with the scene manager.
void RegisterHomeScene(engine::SceneManager& scenes);

}  // namespace vexo::scene::home
