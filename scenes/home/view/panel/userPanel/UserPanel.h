#pragma once

#include "engine/Object.h"
#include "shell/core/PanelBase.h"

namespace vexo::scene::home::view::panel::userPanel {

class ConnectPanel;
class DetailPanel;
class LoginPanel;

// The account panel: the login form, the connecting panel or the details, one at a time.
class UserPanel : public core::PanelBase {
public:
    UserPanel(engine::SceneObject& owner, ConnectPanel& connectPanel_, DetailPanel& detailPanel_,
              LoginPanel& loginPanel_);

    // The form, cleared and without a message.
    void ChangeStateToLogin();
    void ChangeStateToConnect();
    void ChangeStateToDetail();

    engine::Ref<ConnectPanel> connectPanel;
    engine::Ref<DetailPanel> detailPanel;
    engine::Ref<LoginPanel> loginPanel;
};

}  // namespace vexo::scene::home::view::panel::userPanel
