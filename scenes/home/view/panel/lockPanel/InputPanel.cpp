/*
 * Shows the panel's messages and ties the submit button to the length of the single password input
 * through GateSubmit.
 */
#include "scenes/home/view/panel/lockPanel/InputPanel.h"

#include "scenes/home/view/panel/MessageContainer.h"
#include "scenes/home/view/panel/lockPanel/SubmitGate.h"

namespace vexo::scene::home::view::panel::lockPanel {

InputPanel::InputPanel(engine::SceneObject& owner, ui::UIButton& detailButton_, ui::UIButton& forgetButton_,
                       ui::UIButton& modifyButton_, ui::UIButton& submitButton_,
                       ui::InputField& passwordInput_, engine::SceneObject& messageContainer_)
    : PanelBase(owner),
      detailButton(detailButton_),
      forgetButton(forgetButton_),
      modifyButton(modifyButton_),
      submitButton(submitButton_),
      passwordInput(passwordInput_),
      messageContainer(messageContainer_) {}

void InputPanel::ChangeMessageState(const std::string& message) {
    ShowMessage(*messageContainer, message);
}

void InputPanel::Start() {
    // A complete length enables the button, not a correct password. With a limit of 4, three
    // characters keep it off and the fourth turns it on; deleting one turns it off again.
    GateSubmit(*this, *submitButton, {passwordInput});
}

}  // namespace vexo::scene::home::view::panel::lockPanel
