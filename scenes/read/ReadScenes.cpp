/*
 * Registers the builder under its scene name; the manager gets the function itself, so nothing is
 * built here.
 */
#include "scenes/read/ReadScenes.h"

#include "engine/SceneManager.h"
#include "scenes/read/ReadScene.h"

namespace vexo::scene::read {

void RegisterReadScene(engine::SceneManager& scenes) {
    scenes.Register("Read", BuildReadScene);
}

}  // namespace vexo::scene::read
