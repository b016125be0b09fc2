#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::project::model {
class UserModel;
}

namespace vexo::scene::home {
namespace view {
class RobotView;
}
namespace view::panel::lockPanel {
class LockPanel;
}
namespace view::panel::userPanel {
class UserPanel;
}

namespace presenter {

// The robot area: the account panel at start and on OpenUserPanelSignal; the child-lock panel on
// OpenLockPanelSignal, on its password entry when a lock password is stored, else on setting one.
class RobotViewPresenter : public core::PresenterBase {
public:
    struct OpenLockPanelSignal {};
    struct OpenUserPanelSignal {};

    RobotViewPresenter(std::shared_ptr<di::SignalBus> signal,
                       std::shared_ptr<project::model::UserModel> userModel,
                       std::shared_ptr<view::RobotView> robotView);

    void Initialize() override;

private:
    std::shared_ptr<project::model::UserModel> _userModel;
    std::shared_ptr<view::RobotView> _robotView;
    view::panel::userPanel::UserPanel* _userPanel;
    view::panel::lockPanel::LockPanel* _lockPanel;
};

}  // namespace presenter
}  // namespace vexo::scene::home
