/*
 * Ties the scene name "Show" to the function that builds it.
 */
#include "scenes/show/ShowScenes.h"

#include "engine/SceneManager.h"
#include "scenes/show/ShowScene.h"

namespace vexo::scene::show {

void RegisterShowScene(engine::SceneManager& scenes) {
    scenes.Register("Show", BuildShowScene);
}

}  // namespace vexo::scene::show
