/*
 * Gives the home scene one place to reach its four sub-views and to send the no-login event; it
 * starts none of them and passes nothing between them.
 */
#include "scenes/home/view/HomeSceneView.h"

#include "scenes/home/view/CircleView.h"
#include "scenes/home/view/GuideView.h"
#include "scenes/home/view/RobotView.h"
#include "scenes/home/view/WheelView.h"
#include "ui/GameEventMessage.h"

namespace vexo::scene::home {

HomeSceneView::HomeSceneView(engine::SceneObject& owner, view::WheelView& wheelView_,
                             view::CircleView& circleView_, view::GuideView& guideView_,
                             view::RobotView& robotView_)
    : Component(owner),
      wheelView(wheelView_),
      circleView(circleView_),
      guideView(guideView_),
      robotView(robotView_) {}

// Touches none of the sub-views: any reaction comes from whoever listens for the event name.
void HomeSceneView::SendNotLoginEvent() {
    ui::GameEventMessage::SendEvent(NotLoginEvent);
}

}  // namespace vexo::scene::home
