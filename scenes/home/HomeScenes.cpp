#include "scenes/home/HomeScenes.h"

#include "engine/SceneManager.h"

namespace vexo::scene::home {

void RegisterHomeScene(engine::SceneManager& /*scenes*/) {}

}  // namespace vexo::scene::home
