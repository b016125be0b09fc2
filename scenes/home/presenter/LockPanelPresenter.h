#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::home {
namespace model {
class LockPanelModel;
}
namespace view::panel::lockPanel {
class LockPanel;
class FirstPanel;
class InputPanel;
class ModifyPanel;
class ForgetPanel;
class RetrievePanel;
class SettingPanel;
}  // namespace view::panel::lockPanel

namespace presenter {

// The child-lock panels: each submit runs its check on the inputs as they are, clears them and
// shows the result; a passed check goes on (to the password shown again, or to the settings);
// saving the settings stores them, starts or stops the lock timers and returns to the details.
class LockPanelPresenter : public core::PresenterBase {
public:
    LockPanelPresenter(std::shared_ptr<di::SignalBus> signal,
                       std::shared_ptr<view::panel::lockPanel::LockPanel> lockPanel,
                       std::shared_ptr<model::LockPanelModel> lockPanelModel);

    void Initialize() override;

private:
    void InitFirstPanel();
    void InitInputPanel();
    void InitModifyPanel();
    void InitForgetPanel();
    void InitRetrievePanel();
    void InitSettingPanel();
    void OpenUserPanel();

    std::shared_ptr<view::panel::lockPanel::LockPanel> _lockPanel;
    std::shared_ptr<model::LockPanelModel> _lockPanelModel;
    view::panel::lockPanel::FirstPanel* _firstPanel;
    view::panel::lockPanel::InputPanel* _inputPanel;
    view::panel::lockPanel::ModifyPanel* _modifyPanel;
    view::panel::lockPanel::ForgetPanel* _forgetPanel;
    view::panel::lockPanel::RetrievePanel* _retrievePanel;
    view::panel::lockPanel::SettingPanel* _settingPanel;
};

}  // namespace presenter
}  // namespace vexo::scene::home
