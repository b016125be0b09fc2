#pragma once

namespace engine {
class SceneManager;
}

namespace vexo::scene::show {

// Registers the AR show scene ("Show") with the scene manager.
void RegisterShowScene(engine::SceneManager& scenes);

}  // namespace vexo::scene::show
