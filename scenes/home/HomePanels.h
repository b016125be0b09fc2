#pragma once

#include "engine/SceneObject.h"

#include <glm/glm.hpp>

namespace vexo::scene::home {

namespace view {
class CircleView;
class GuideView;
class RobotView;
}  // namespace view

// The home scene's assembly of its panels, in screen pixels: the language dial, the guide, and
// the robot area with the account panel and the child-lock panels.
namespace HomePanels {

view::CircleView& BuildLanguageDial(engine::SceneObject& parent, glm::vec2 screen);
view::GuideView& BuildGuide(engine::SceneObject& parent, glm::vec2 screen);
// The robot area as the view "Robot", with the flow graph "HomeGraph" that opens ("RobotViewOpen")
// and closes it ("ShipViewOpen", the guest's way to the wheel), and the button that opens it.
view::RobotView& BuildRobotArea(engine::SceneObject& parent, glm::vec2 screen);

}  // namespace HomePanels
}  // namespace vexo::scene::home
