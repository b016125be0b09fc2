/*
 * Shows the panel's messages and moves the focus on when the password has been entered. No
 * GateSubmit is used here, so this code leaves the submit button's interactable state alone,
 * whatever the input's length.
 */
#include "scenes/home/view/panel/lockPanel/ForgetPanel.h"

#include "rx-engine/AddTo.h"
#include "scenes/home/view/panel/MessageContainer.h"
#include "ui/EventSystem.h"

namespace vexo::scene::home::view::panel::lockPanel {

ForgetPanel::ForgetPanel(engine::SceneObject& owner, ui::UIButton& backButton_, ui::UIButton& detailButton_,
                         ui::UIButton& submitButton_, ui::InputField& passwordInput_,
                         engine::SceneObject& messageContainer_)
    : PanelBase(owner),
      backButton(backButton_),
      detailButton(detailButton_),
      submitButton(submitButton_),
      passwordInput(passwordInput_),
      messageContainer(messageContainer_) {}

void ForgetPanel::ChangeMessageState(const std::string& message) {
    ShowMessage(*messageContainer, message);
}

void ForgetPanel::Start() {
    // Once the password is typed, the submit button takes the focus.
    rx::AddTo(passwordInput->OnEndEdit().Subscribe([this](const std::string&) {
        // The button is looked up when editing ends and skipped if it is gone. The typed text is
        // ignored, so ending with an empty input moves the focus too.
        if (auto* button = submitButton.Get())
            ui::EventSystem::Instance().SetSelectedObject(&button->GameObject());
    }),
              *this);
}

}  // namespace vexo::scene::home::view::panel::lockPanel
