#pragma once

#include "engine/Scene.h"

namespace vexo::scene::game {

// The wheel game scene "Game": the start screen, the wheel with its lamps, marquee, glow, play
// panel and heart counter, the mini-game frame with the memory game, the four popups and the end
// screen.
void BuildGameScene(engine::Scene& scene);

}  // namespace vexo::scene::game
