#pragma once

namespace engine {
class SceneManager;
}

namespace vexo::scene::record {

// Registers the record scene ("Record") with the scene manager.
void RegisterRecordScene(engine::SceneManager& scenes);

}  // namespace vexo::scene::record
