#pragma once

#include <glm/glm.hpp>

#include "engine/SceneObject.h"

namespace vexo::scene::show::view {
class MatchGameView;
}

namespace vexo::scene::show {

// The match game "MatchGame" over the camera image: the six pictures "#0".."#5" to choose from,
// the hero with its six result pictures and their stars, the close and again buttons.
view::MatchGameView& BuildMatchGame(engine::SceneObject& canvas, glm::vec2 screen);

}  // namespace vexo::scene::show
