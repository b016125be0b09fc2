/*
 * Pairs the name "Game" with BuildGameScene, passed as a function, not called.
 */
#include "scenes/game/GameScenes.h"

#include "engine/SceneManager.h"
#include "scenes/game/GameScene.h"

namespace vexo::scene::game {

void RegisterGameScene(engine::SceneManager& scenes) {
    scenes.Register("Game", BuildGameScene);
}

}  // namespace vexo::scene::game
