#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace vexo::scene::home {

namespace view {
class CircleView;
class GuideView;
class RobotView;
class WheelView;
}  // namespace view

// The home scene's view: the menu wheel, the language dial, the guide and the robot area, and
// the UI event that tells the scene no login is stored.
class HomeSceneView : public engine::Component {
public:
    static constexpr const char* NotLoginEvent = "NotLogin";

    HomeSceneView(engine::SceneObject& owner, view::WheelView& wheelView_, view::CircleView& circleView_,
                  view::GuideView& guideView_, view::RobotView& robotView_);

    // Sends the UI game event "NotLogin".
    void SendNotLoginEvent();

    engine::Ref<view::WheelView> wheelView;
    engine::Ref<view::CircleView> circleView;
    engine::Ref<view::GuideView> guideView;
    engine::Ref<view::RobotView> robotView;
};

}  // namespace vexo::scene::home
