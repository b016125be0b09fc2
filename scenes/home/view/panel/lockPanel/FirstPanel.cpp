/*
 * Shows the panel's messages and keeps its setting button tied to the two password inputs through
 * GateSubmit.
 */
#include "scenes/home/view/panel/lockPanel/FirstPanel.h"

#include "scenes/home/view/panel/MessageContainer.h"
#include "scenes/home/view/panel/lockPanel/SubmitGate.h"

namespace vexo::scene::home::view::panel::lockPanel {

FirstPanel::FirstPanel(engine::SceneObject& owner, ui::InputField& againPasswordInput_,
                       ui::InputField& newPasswordInput_, ui::UIButton& detailButton_,
                       ui::UIButton& settingButton_, engine::SceneObject& messageContainer_)
    : PanelBase(owner),
      againPasswordInput(againPasswordInput_),
      newPasswordInput(newPasswordInput_),
      detailButton(detailButton_),
      settingButton(settingButton_),
      messageContainer(messageContainer_) {}

void FirstPanel::ChangeMessageState(const std::string& message) {
    ShowMessage(*messageContainer, message);
}

void FirstPanel::Start() {
    // The gate looks at lengths alone and does not compare the two entries. With a limit of 4 on
    // both inputs, four characters in one and three in the other leave the button off.
    GateSubmit(*this, *settingButton, {newPasswordInput, againPasswordInput});
}

}  // namespace vexo::scene::home::view::panel::lockPanel
