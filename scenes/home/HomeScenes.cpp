/*
 * Ties the scene name "Home" to the function that builds its objects.
 */
#include "scenes/home/HomeScenes.h"

#include "engine/SceneManager.h"
#include "scenes/home/HomeScene.h"

namespace vexo::scene::home {

void RegisterHomeScene(engine::SceneManager& scenes) {
    scenes.Register("Home", BuildHomeScene);
}

}  // namespace vexo::scene::home
