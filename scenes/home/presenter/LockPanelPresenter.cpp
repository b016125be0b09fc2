/*
 * Connects the child-lock panels to LockPanelModel and moves between them. A submit reads the
 * inputs, asks the model for a check result and passes its text to Shown, whose answer decides
 * whether the panel changes. First, modify and forget lead to the retrieve panel, which shows the
 * password and goes on to the settings; input leads to the settings directly. Model values flow
 * into the views by subscription, while the settings flow back when saved. Going to the user panel
 * is a signal that RobotViewPresenter handles.
 */
#include "scenes/home/presenter/LockPanelPresenter.h"

#include <string>

#include "di/SignalBus.h"
#include "scenes/home/model/LockPanelModel.h"
#include "scenes/home/presenter/RobotViewPresenter.h"
#include "scenes/home/view/panel/lockPanel/FirstPanel.h"
#include "scenes/home/view/panel/lockPanel/ForgetPanel.h"
#include "scenes/home/view/panel/lockPanel/InputPanel.h"
#include "scenes/home/view/panel/lockPanel/LockPanel.h"
#include "scenes/home/view/panel/lockPanel/ModifyPanel.h"
#include "scenes/home/view/panel/lockPanel/RetrievePanel.h"
#include "scenes/home/view/panel/lockPanel/SettingPanel.h"

namespace vexo::scene::home::presenter {

using model::LockPanelModel;

namespace {

// The end of a submit: the inputs emptied, the result shown; whether the check passed.
bool Shown(core::PanelBase& panel, const char* result) {
    // Clearing here is possible because the caller has already run its check on the input texts.
    // The message follows the clearing, so it is the last thing set on the panel.
    panel.Clear();
    panel.ChangeMessageState(result);
    // The four message enums share the name None for a passed check, which lets one helper serve
    // them all. Building a std::string compares the characters; comparing two const char pointers
    // would compare addresses. Any other text returns false and the caller stays on its panel.
    return std::string(result) == "None";
}

}  // namespace

// The panel pointers are read through the member _lockPanel, since the parameter of nearly the
// same name has been moved from. _lockPanel must therefore stay declared above them in the class.
LockPanelPresenter::LockPanelPresenter(std::shared_ptr<di::SignalBus> signal,
                                       std::shared_ptr<view::panel::lockPanel::LockPanel> lockPanel,
                                       std::shared_ptr<LockPanelModel> lockPanelModel)
    : PresenterBase(std::move(signal)),
      _lockPanel(std::move(lockPanel)),
      _lockPanelModel(std::move(lockPanelModel)),
      _firstPanel(_lockPanel->firstPanel.Get()),
      _inputPanel(_lockPanel->inputPanel.Get()),
      _modifyPanel(_lockPanel->modifyPanel.Get()),
      _forgetPanel(_lockPanel->forgetPanel.Get()),
      _retrievePanel(_lockPanel->retrievePanel.Get()),
      _settingPanel(_lockPanel->settingPanel.Get()) {}

void LockPanelPresenter::Initialize() {
    InitFirstPanel();
    InitInputPanel();
    InitModifyPanel();
    InitForgetPanel();
    InitRetrievePanel();
    InitSettingPanel();
    // The retrieve panel follows the model's password, so the handlers that switch to it need not
    // pass the text along.
    Disposables.Add(_lockPanelModel->Password.Subscribe(
        [this](const std::string& password) { _retrievePanel->SetPasswordText(password); }));
    // One flag drives two opposite toggles: active true sets the on toggle and clears the off
    // toggle. Saving reads the on toggle alone.
    Disposables.Add(_lockPanelModel->Active.Subscribe([this](bool active) {
        _settingPanel->onToggle->SetIsOnWithoutNotify(active);
        _settingPanel->offToggle->SetIsOnWithoutNotify(!active);
    }));
    // The steppers follow the model in this direction only; what the user sets on them reaches the
    // model when the save button is pressed.
    Disposables.Add(_lockPanelModel->UseMinutes.Subscribe(
        [this](int v) { _settingPanel->useMinutesStepper->SetValue(v); }));
    Disposables.Add(_lockPanelModel->LockMinutes.Subscribe(
        [this](int v) { _settingPanel->lockMinutesStepper->SetValue(v); }));
    // A starting state only: RobotViewPresenter chooses between the input and first panels again
    // whenever OpenLockPanelSignal arrives.
    _lockPanel->ChangeStateToInput();
}

// Fires a signal because the user panel lies outside LockPanel; RobotViewPresenter does the
// switch.
void LockPanelPresenter::OpenUserPanel() {
    Signal->Fire(RobotViewPresenter::OpenUserPanelSignal{});
}

void LockPanelPresenter::InitFirstPanel() {
    auto* p = _firstPanel;
    // Held in memory only: the stored lock password changes through a passed check alone.
    Disposables.Add(p->newPasswordInput->OnEndEdit().Subscribe(
        [this](const std::string& text) { _lockPanelModel->Password.SetValue(text); }));
    Disposables.Add(p->detailButton->OnButtonClick().Subscribe([this](rx::Unit) { OpenUserPanel(); }));
    Disposables.Add(p->settingButton->OnButtonClick().Subscribe([this, p](rx::Unit) {
        // The result is kept in a local because the inputs are read now and emptied by Shown on
        // the next line.
        const auto result =
            _lockPanelModel->CheckFirstPassword(p->newPasswordInput->Text(), p->againPasswordInput->Text());
        if (Shown(*p, ToString(result))) _lockPanel->ChangeStateToRetrieve();
    }));
}

void LockPanelPresenter::InitInputPanel() {
    auto* p = _inputPanel;
    Disposables.Add(p->detailButton->OnButtonClick().Subscribe([this](rx::Unit) { OpenUserPanel(); }));
    Disposables.Add(
        p->forgetButton->OnButtonClick().Subscribe([this](rx::Unit) { _lockPanel->ChangeStateToForget(); }));
    // Changing the password does not require passing the input check first; the modify panel asks
    // for the old password itself.
    Disposables.Add(
        p->modifyButton->OnButtonClick().Subscribe([this](rx::Unit) { _lockPanel->ChangeStateToModify(); }));
    Disposables.Add(p->submitButton->OnButtonClick().Subscribe([this, p](rx::Unit) {
        const auto result = _lockPanelModel->CheckInputPassword(p->passwordInput->Text());
        if (Shown(*p, ToString(result))) _lockPanel->ChangeStateToSetting();
    }));
}

// The old password and both new entries go to the model in one check, so one message covers
// whichever rule failed.
void LockPanelPresenter::InitModifyPanel() {
    auto* p = _modifyPanel;
    Disposables.Add(p->detailButton->OnButtonClick().Subscribe([this](rx::Unit) { OpenUserPanel(); }));
    Disposables.Add(
        p->forgetButton->OnButtonClick().Subscribe([this](rx::Unit) { _lockPanel->ChangeStateToForget(); }));
    Disposables.Add(p->submitButton->OnButtonClick().Subscribe([this, p](rx::Unit) {
        const auto result = _lockPanelModel->CheckModifyPassword(
            p->oldPasswordInput->Text(), p->newPasswordInput->Text(), p->againPasswordInput->Text());
        if (Shown(*p, ToString(result))) _lockPanel->ChangeStateToRetrieve();
    }));
}

// The way back leads to the input panel, even when the forget panel was opened from the modify
// panel.
void LockPanelPresenter::InitForgetPanel() {
    auto* p = _forgetPanel;
    Disposables.Add(
        p->backButton->OnButtonClick().Subscribe([this](rx::Unit) { _lockPanel->ChangeStateToInput(); }));
    Disposables.Add(p->detailButton->OnButtonClick().Subscribe([this](rx::Unit) { OpenUserPanel(); }));
    Disposables.Add(p->submitButton->OnButtonClick().Subscribe([this, p](rx::Unit) {
        const auto result = _lockPanelModel->CheckForgetPassword(p->passwordInput->Text());
        if (Shown(*p, ToString(result))) _lockPanel->ChangeStateToRetrieve();
    }));
}

// No check is made here, as this presenter opens the retrieve panel only after a passed first,
// modify or forget check.
void LockPanelPresenter::InitRetrievePanel() {
    Disposables.Add(_retrievePanel->settingButton->OnButtonClick().Subscribe(
        [this](rx::Unit) { _lockPanel->ChangeStateToSetting(); }));
}

void LockPanelPresenter::InitSettingPanel() {
    auto* p = _settingPanel;
    Disposables.Add(p->saveButton->OnButtonClick().Subscribe([this, p](rx::Unit) {
        // All three settings are handed over together, before the view changes. Leaving the panel
        // without saving passes none of them to the model.
        _lockPanelModel->SetLock(p->onToggle->IsOn(), p->useMinutesStepper->Value(),
                                 p->lockMinutesStepper->Value());
        OpenUserPanel();
    }));
}

}  // namespace vexo::scene::home::presenter
