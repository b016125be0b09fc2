#pragma once

#include <memory>

#include "cloud/model/CloudModel.h"
#include "cloud/service/CloudData.h"
#include "shell/core/PresenterBase.h"
#include "tasks/Task.h"

namespace vexo::project::model {
class UserModel;
}

namespace vexo::scene::home {
namespace model {
class UserPanelModel;
}
namespace view::panel::userPanel {
class UserPanel;
class LoginPanel;
class ConnectPanel;
class DetailPanel;
}  // namespace view::panel::userPanel

namespace presenter {

class WheelPresenter;

// The account panel: the login form, the automatic login with the stored account shortly after
// the scene opens, the connecting panel while a login runs, the details after it succeeded (and
// the cloud button with them), and the form with the reason after it failed. A login the server
// refused logs out; one the network or the server failed (no connection, no answer in time, an
// answer that is no answer) keeps what is stored, so a phone offline at a visit keeps its
// account. A login from the form stores what was typed only once it has succeeded. A logout
// leaves the child lock as it is. One login at a time.
class UserPanelPresenter : public core::PresenterBase {
public:
    static constexpr double AutoLoginDelaySeconds = 0.2;
    static constexpr const char* HomeGraph = "HomeGraph";
    static constexpr const char* ShipViewOpen = "ShipViewOpen";

    UserPanelPresenter(std::shared_ptr<di::SignalBus> signal,
                       std::shared_ptr<view::panel::userPanel::UserPanel> userPanel,
                       std::shared_ptr<project::model::UserModel> userModel,
                       std::shared_ptr<project::model::CloudModel> cloudModel,
                       std::shared_ptr<model::UserPanelModel> userPanelModel,
                       std::shared_ptr<WheelPresenter> wheelPresenter);

    void Initialize() override;

private:
    void InitLoginPanel();
    void InitDetailPanel();
    void FormLogin();
    void AutoLogin();
    // Runs the login; the outcome arrives on the cloud model's streams.
    void StartLogin(tasks::Task<void> login);
    void OnLoginSuccess(const project::service::UserData& data);
    void OnLoginFailure(project::model::CloudModel::LoginMessage message);
    void Logout();

    std::shared_ptr<project::model::UserModel> _userModel;
    std::shared_ptr<project::model::CloudModel> _cloudModel;
    std::shared_ptr<view::panel::userPanel::UserPanel> _userPanel;
    view::panel::userPanel::LoginPanel* _loginPanel;
    view::panel::userPanel::ConnectPanel* _connectPanel;
    view::panel::userPanel::DetailPanel* _detailPanel;
    std::shared_ptr<model::UserPanelModel> _userPanelModel;
    std::shared_ptr<WheelPresenter> _wheelPresenter;
    bool _loginRunning = false;
};

}  // namespace presenter
}  // namespace vexo::scene::home
