/*
 * Shows the panel's messages and holds the submit button back through GateSubmit until the old,
 * the new and the repeated password are all long enough.
 */
#include "scenes/home/view/panel/lockPanel/ModifyPanel.h"

#include "scenes/home/view/panel/MessageContainer.h"
#include "scenes/home/view/panel/lockPanel/SubmitGate.h"

namespace vexo::scene::home::view::panel::lockPanel {

ModifyPanel::ModifyPanel(engine::SceneObject& owner, ui::InputField& oldPasswordInput_,
                         ui::InputField& newPasswordInput_, ui::InputField& againPasswordInput_,
                         ui::UIButton& forgetButton_, ui::UIButton& detailButton_,
                         ui::UIButton& submitButton_, engine::SceneObject& messageContainer_)
    : PanelBase(owner),
      oldPasswordInput(oldPasswordInput_),
      newPasswordInput(newPasswordInput_),
      againPasswordInput(againPasswordInput_),
      forgetButton(forgetButton_),
      detailButton(detailButton_),
      submitButton(submitButton_),
      messageContainer(messageContainer_) {}

void ModifyPanel::ChangeMessageState(const std::string& message) {
    ShowMessage(*messageContainer, message);
}

void ModifyPanel::Start() {
    // The order of the inputs in the list does not matter, since all must pass. Whether the old
    // password is right, or the two new ones agree, is not checked here; a full length in all
    // three is enough to enable the button.
    GateSubmit(*this, *submitButton, {oldPasswordInput, newPasswordInput, againPasswordInput});
}

}  // namespace vexo::scene::home::view::panel::lockPanel
