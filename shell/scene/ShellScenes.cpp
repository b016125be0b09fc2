/*
 * Gives the scene manager the names of four scenes, each with the function that builds it; the
 * functions are only handed over here, not called.
 */
#include "shell/scene/ShellScenes.h"

#include "engine/SceneManager.h"
#include "shell/scene/loading/LoadingScene.h"
#include "shell/scene/locked/LockedScene.h"
#include "shell/scene/splash/SplashScene.h"
#include "shell/scene/start/StartScene.h"

namespace vexo::scene {

void RegisterShellScenes(engine::SceneManager& scenes) {
    scenes.Register("Splash", BuildSplashScene);
    scenes.Register("Loading", BuildLoadingScene);
    scenes.Register("Start", BuildStartScene);
    scenes.Register("Locked", BuildLockedScene);
}

}  // namespace vexo::scene
