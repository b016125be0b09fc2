/*
 * Opens the account panel or the lock panel by calling its Show; neither method here hides the
 * other panel, so the switch relies on Show itself.
 */
#include "scenes/home/view/RobotView.h"

#include "scenes/home/view/panel/lockPanel/LockPanel.h"
#include "scenes/home/view/panel/userPanel/UserPanel.h"

namespace vexo::scene::home::view {

RobotView::RobotView(engine::SceneObject& owner, panel::lockPanel::LockPanel& lockPanel_,
                     panel::userPanel::UserPanel& userPanel_)
    : Component(owner), lockPanel(lockPanel_), userPanel(userPanel_) {}

void RobotView::ChangeStateToUser() {
    userPanel->Show();
}

void RobotView::ChangeStateToLock() {
    lockPanel->Show();
}

}  // namespace vexo::scene::home::view
