#pragma once

namespace engine {
class SceneManager;
}

namespace vexo::scene {

// Registers the shell's scenes with the scene manager: "Loading", "Start" and "Locked".
void RegisterShellScenes(engine::SceneManager& scenes);

}  // namespace vexo::scene
