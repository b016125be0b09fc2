#pragma once

namespace engine {
class SceneManager;
}

namespace vexo::scene::read {

// Registers the read scene ("Read") with the scene manager.
void RegisterReadScene(engine::SceneManager& scenes);

}  // namespace vexo::scene::read
