/*
 * Ties the scene name "Cloud" to BuildCloudScene as the function that builds it.
 */
#include "scenes/cloud/CloudScenes.h"

#include "engine/SceneManager.h"
#include "scenes/cloud/CloudScene.h"

namespace vexo::scene::cloud {

void RegisterCloudScene(engine::SceneManager& scenes) {
    scenes.Register("Cloud", BuildCloudScene);
}

}  // namespace vexo::scene::cloud
