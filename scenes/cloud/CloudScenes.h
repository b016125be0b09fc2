#pragma once

namespace engine {
class SceneManager;
}

namespace vexo::scene::cloud {

// Registers the cloud scene ("Cloud") with the scene manager.
void RegisterCloudScene(engine::SceneManager& scenes);

}  // namespace vexo::scene::cloud
