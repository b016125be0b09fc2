/*
 * Drives the account panel through login, connecting and detail states. FormLogin and AutoLogin
 * both show the connecting panel, fill the form's model values and hand a task to StartLogin; the
 * outcome comes back separately through CloudModel's success and failure streams. _loginRunning
 * ties the two halves together: StartLogin sets it and the outcome handlers clear it. Views follow
 * UserPanelModel by subscription, so the handlers set model values and not texts. WheelPresenter
 * is told when the cloud button may be used.
 */
#include "scenes/home/presenter/UserPanelPresenter.h"

#include "base/Log.h"
#include "di/SignalBus.h"
#include "rx-engine/Timers.h"
#include "scenes/home/model/UserPanelModel.h"
#include "scenes/home/presenter/RobotViewPresenter.h"
#include "scenes/home/presenter/WheelPresenter.h"
#include "scenes/home/view/panel/userPanel/ConnectPanel.h"
#include "scenes/home/view/panel/userPanel/DetailPanel.h"
#include "scenes/home/view/panel/userPanel/LoginPanel.h"
#include "scenes/home/view/panel/userPanel/UserPanel.h"
#include "shell/project/model/UserModel.h"
#include "ui/FlowGraph.h"

namespace vexo::scene::home::presenter {

using project::model::CloudModel;

// The three panel pointers are taken from the member _userPanel, already filled by then because
// the class declares it first. The parameter is empty after the move.
UserPanelPresenter::UserPanelPresenter(std::shared_ptr<di::SignalBus> signal,
                                       std::shared_ptr<view::panel::userPanel::UserPanel> userPanel,
                                       std::shared_ptr<project::model::UserModel> userModel,
                                       std::shared_ptr<CloudModel> cloudModel,
                                       std::shared_ptr<model::UserPanelModel> userPanelModel,
                                       std::shared_ptr<WheelPresenter> wheelPresenter)
    : PresenterBase(std::move(signal)),
      _userModel(std::move(userModel)),
      _cloudModel(std::move(cloudModel)),
      _userPanel(std::move(userPanel)),
      _loginPanel(_userPanel->loginPanel.Get()),
      _connectPanel(_userPanel->connectPanel.Get()),
      _detailPanel(_userPanel->detailPanel.Get()),
      _userPanelModel(std::move(userPanelModel)),
      _wheelPresenter(std::move(wheelPresenter)) {}

void UserPanelPresenter::Initialize() {
    // The outcome streams are subscribed before the buttons and the timer are connected, so a
    // login started from here finds its handlers in place.
    Disposables.Add(_cloudModel->OnLoginSuccess().Subscribe(
        [this](const project::service::UserData& data) { OnLoginSuccess(data); }));
    Disposables.Add(
        _cloudModel->OnLoginFailure().Subscribe([this](CloudModel::LoginMessage m) { OnLoginFailure(m); }));
    Disposables.Add(
        _cloudModel->OnLogout().Subscribe([this](rx::Unit) { _wheelPresenter->DisableCloudButton(); }));
    InitLoginPanel();
    InitDetailPanel();
    _userPanel->ChangeStateToLogin();
    // HasLogin is read when the timer fires, so the decision uses the login stored at that time.
    // Without one the form simply stays open.
    Disposables.Add(rx::Timer(AutoLoginDelaySeconds).Subscribe([this](long) {
        if (_userModel->HasLogin()) AutoLogin();
    }));
}

void UserPanelPresenter::InitLoginPanel() {
    Disposables.Add(_loginPanel->loginButton->OnButtonClick().Subscribe([this](rx::Unit) { FormLogin(); }));
    // The guest path starts no login and leaves the cloud button alone; it only moves the flow
    // graph to another node.
    Disposables.Add(_loginPanel->guestButton->OnClickAction().Subscribe(
        [](rx::Unit) { ui::FlowGraph::GoToNode(HomeGraph, ShipViewOpen); }));
    // This runs from model to input only. Typed text goes the other way in FormLogin, when the
    // login button is pressed.
    Disposables.Add(_userPanelModel->UserAccount.Subscribe(
        [this](const std::string& v) { _loginPanel->accountInput->SetText(v); }));
    Disposables.Add(_userPanelModel->UserPassword.Subscribe(
        [this](const std::string& v) { _loginPanel->passwordInput->SetText(v); }));
}

void UserPanelPresenter::InitDetailPanel() {
    Disposables.Add(_detailPanel->logoutButton->OnButtonClick().Subscribe([this](rx::Unit) { Logout(); }));
    // Whether the lock panel then opens on entering or on setting a password is decided by
    // RobotViewPresenter.
    Disposables.Add(_detailPanel->lockButton->OnButtonClick().Subscribe(
        [this](rx::Unit) { Signal->Fire(RobotViewPresenter::OpenLockPanelSignal{}); }));
    Disposables.Add(_userPanelModel->Account.Subscribe(
        [this](const std::string& v) { _detailPanel->accountText->SetText(v); }));
    Disposables.Add(_userPanelModel->NickName.Subscribe(
        [this](const std::string& v) { _detailPanel->nicknameText->SetText(v); }));
    Disposables.Add(_userPanelModel->Level.Subscribe(
        [this](const std::string& v) { _detailPanel->levelText->SetText(v); }));
}

void UserPanelPresenter::FormLogin() {
    // A second press while a login runs is dropped, not queued, and the panel state is left
    // untouched.
    if (_loginRunning) return;
    _userPanel->ChangeStateToConnect();
    const std::string account = _loginPanel->accountInput->Text();
    // The typed text is copied into the model so that the form's value and the model's agree. If
    // they differed, a later change of the model value would not start from what the user sees.
    _userPanelModel->UserAccount.SetValue(account);
    const std::string password = _loginPanel->passwordInput->Text();
    _userPanelModel->UserPassword.SetValue(password);
    // What was typed is stored by the login once it succeeds: a phone offline, or a server in
    // trouble, leaves the login stored before as it was.
    StartLogin(_cloudModel->Login(account, password));
}

void UserPanelPresenter::AutoLogin() {
    // If the user presses the login button 0.1 seconds after opening, the timer at 0.2 seconds
    // finds that login running and returns here.
    if (_loginRunning) return;
    _userPanel->ChangeStateToConnect();
    // The form is refilled from the stored login, so if this attempt fails on the network the user
    // returns to a form holding the account that was tried.
    _userPanelModel->UserAccount.SetValue(_userModel->UserAccount());
    _userPanelModel->UserPassword.SetValue(_userModel->UserPassword());
    StartLogin(_cloudModel->Login());
}

void UserPanelPresenter::StartLogin(tasks::Task<void> login) {
    // Stays true until OnLoginSuccess or OnLoginFailure runs; no other code here clears it, so
    // each login must end in one of those two streams.
    _loginRunning = true;
    // The login belongs to the cloud model, which outlives the scene: leaving home while it runs
    // only ends the subscriptions that would have shown its outcome.
    login.Forget();
}

void UserPanelPresenter::OnLoginSuccess(const project::service::UserData& data) {
    _loginRunning = false;
    // The details are filled before the panel switches to them, so it does not open on the
    // previous user's values.
    _userPanelModel->Account.SetValue(data.Account);
    _userPanelModel->NickName.SetValue(data.Nickname);
    _userPanelModel->Level.SetValue(data.Level);
    _userPanel->ChangeStateToDetail();
    _wheelPresenter->EnableCloudButton();
}

void UserPanelPresenter::OnLoginFailure(CloudModel::LoginMessage message) {
    _loginRunning = false;
    // Only the server's refusal of the account or password logs out; a network or a server that
    // failed keeps what is stored.
    if (message == CloudModel::LoginMessage::BadCredentials) {
        // The two model values empty the form's inputs, while the two user model setters empty the
        // stored login. Both are needed, as neither pair writes to the other here.
        _cloudModel->Logout();
        _userPanelModel->UserAccount.SetValue("");
        _userModel->SetUserAccount("");
        _userPanelModel->UserPassword.SetValue("");
        _userModel->SetUserPassword("");
    }
    // The form is shown first and then given the reason, whatever kind of failure it was.
    _userPanel->ChangeStateToLogin();
    _loginPanel->ChangeMessageState(project::model::ToString(message));
    // Called for every failure, because a network or server failure skips the Logout above and so
    // cannot rely on the OnLogout subscription.
    _wheelPresenter->DisableCloudButton();
}

// The cloud button is not touched here directly; that is left to the OnLogout subscription made in
// Initialize.
void UserPanelPresenter::Logout() {
    _cloudModel->Logout();
    _userPanelModel->UserAccount.SetValue("");
    _userPanelModel->UserPassword.SetValue("");
    _userPanel->ChangeStateToLogin();
    // Resets the form's message, so that the reason for an earlier failed login does not stay on
    // show after a logout.
    _loginPanel->ChangeMessageState("None");
}

}  // namespace vexo::scene::home::presenter
