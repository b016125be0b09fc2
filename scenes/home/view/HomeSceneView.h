#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace vexo::scene::home {

namespace view {
class WheelView;
}

// The home scene's view: the menu wheel (the language dial, the guide and the robot area join it
// as they are built), and the UI event that tells the scene no login is stored.
class HomeSceneView : public engine::Component {
public:
    static constexpr const char* NotLoginEvent = "NotLogin";

    HomeSceneView(engine::SceneObject& owner, view::WheelView& wheelView_);

    // Sends the UI game event "NotLogin".
    void SendNotLoginEvent();

    engine::Ref<view::WheelView> wheelView;
};

}  // namespace vexo::scene::home
