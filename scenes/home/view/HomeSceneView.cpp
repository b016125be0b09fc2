#include "scenes/home/view/HomeSceneView.h"

#include "scenes/home/view/WheelView.h"
#include "ui/GameEventMessage.h"

namespace vexo::scene::home {

HomeSceneView::HomeSceneView(engine::SceneObject& owner, view::WheelView& wheelView_)
    : Component(owner), wheelView(wheelView_) {}

void HomeSceneView::SendNotLoginEvent() {
    ui::GameEventMessage::SendEvent(NotLoginEvent);
}

}  // namespace vexo::scene::home
