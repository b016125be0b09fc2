#include "app/ShellScenes.h"

#include "engine/SceneManager.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/locked/LockedScene.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/start/StartScene.h"

namespace vexo::scene {

void RegisterShellScenes(engine::SceneManager& scenes) {
    scenes.Register("Splash", BuildSplashScene);
    scenes.Register("Loading", BuildLoadingScene);
    scenes.Register("Start", BuildStartScene);
    scenes.Register("Locked", BuildLockedScene);
}

}  // namespace vexo::scene
