#pragma once

#include "engine/Object.h"
#include "shell/core/PanelBase.h"

namespace vexo::scene::home::view::panel::lockPanel {

class FirstPanel;
class InputPanel;
class ModifyPanel;
class ForgetPanel;
class RetrievePanel;
class SettingPanel;

// The child-lock panel: one of its six sub-panels at a time. The four with inputs open cleared
// and without a message.
class LockPanel : public core::PanelBase {
public:
    LockPanel(engine::SceneObject& owner, FirstPanel& firstPanel_, InputPanel& inputPanel_,
              ModifyPanel& modifyPanel_, ForgetPanel& forgetPanel_, RetrievePanel& retrievePanel_,
              SettingPanel& settingPanel_);

    void ChangeStateToFirst();
    void ChangeStateToInput();
    void ChangeStateToModify();
    void ChangeStateToForget();
    void ChangeStateToRetrieve();
    void ChangeStateToSetting();

    engine::Ref<FirstPanel> firstPanel;
    engine::Ref<InputPanel> inputPanel;
    engine::Ref<ModifyPanel> modifyPanel;
    engine::Ref<ForgetPanel> forgetPanel;
    engine::Ref<RetrievePanel> retrievePanel;
    engine::Ref<SettingPanel> settingPanel;
};

}  // namespace vexo::scene::home::view::panel::lockPanel
