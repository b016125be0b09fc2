/*
 * Switches the account area between login, connecting and details by calling Show on the matching
 * child panel. The children are passed in by reference, and only the login form is reset before it
 * appears.
 */
#include "scenes/home/view/panel/userPanel/UserPanel.h"

#include "scenes/home/view/panel/userPanel/ConnectPanel.h"
#include "scenes/home/view/panel/userPanel/DetailPanel.h"
#include "scenes/home/view/panel/userPanel/LoginPanel.h"

namespace vexo::scene::home::view::panel::userPanel {

UserPanel::UserPanel(engine::SceneObject& owner, ConnectPanel& connectPanel_, DetailPanel& detailPanel_,
                     LoginPanel& loginPanel_)
    : PanelBase(owner), connectPanel(connectPanel_), detailPanel(detailPanel_), loginPanel(loginPanel_) {}

void UserPanel::ChangeStateToLogin() {
    // The reset comes before Show, so that the form does not appear with the message of an earlier
    // attempt.
    loginPanel->Clear();
    loginPanel->ChangeMessageState("None");
    loginPanel->Show();
}

void UserPanel::ChangeStateToConnect() {
    connectPanel->Show();
}

void UserPanel::ChangeStateToDetail() {
    detailPanel->Show();
}

}  // namespace vexo::scene::home::view::panel::userPanel
