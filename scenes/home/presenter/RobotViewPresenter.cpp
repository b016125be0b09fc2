/*
 * Switches the robot area between the user and lock panels in answer to signals.
 * UserPanelPresenter and LockPanelPresenter fire them, so neither needs to know the robot view.
 */
#include "scenes/home/presenter/RobotViewPresenter.h"

#include "di/SignalBus.h"
#include "scenes/home/view/RobotView.h"
#include "scenes/home/view/panel/lockPanel/LockPanel.h"
#include "scenes/home/view/panel/userPanel/UserPanel.h"
#include "shell/project/model/UserModel.h"

namespace vexo::scene::home::presenter {

// Both panel pointers come from the member _robotView, which must stay declared above them because
// the parameter has been moved from.
RobotViewPresenter::RobotViewPresenter(std::shared_ptr<di::SignalBus> signal,
                                       std::shared_ptr<project::model::UserModel> userModel,
                                       std::shared_ptr<view::RobotView> robotView)
    : PresenterBase(std::move(signal)),
      _userModel(std::move(userModel)),
      _robotView(std::move(robotView)),
      _userPanel(_robotView->userPanel.Get()),
      _lockPanel(_robotView->lockPanel.Get()) {}

void RobotViewPresenter::Initialize() {
    Disposables.Add(Signal->GetStream<OpenLockPanelSignal>().Subscribe([this](const OpenLockPanelSignal&) {
        _robotView->ChangeStateToLock();
        // Asked anew for each signal, so the choice follows the lock stored at that moment and not
        // the one at scene start.
        if (_userModel->HasLock())
            _lockPanel->ChangeStateToInput();
        else
            _lockPanel->ChangeStateToFirst();
    }));
    Disposables.Add(Signal->GetStream<OpenUserPanelSignal>().Subscribe(
        [this](const OpenUserPanelSignal&) { _robotView->ChangeStateToUser(); }));
    // The starting view, set once both signals have their handlers.
    _robotView->ChangeStateToUser();
}

}  // namespace vexo::scene::home::presenter
