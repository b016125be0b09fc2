/*
 * Shows the login messages and enables the login button while both the account and the password
 * hold text. The guest button is not affected by the inputs.
 */
#include "scenes/home/view/panel/userPanel/LoginPanel.h"

#include "rx-engine/AddTo.h"
#include "scenes/home/view/panel/MessageContainer.h"

namespace vexo::scene::home::view::panel::userPanel {

LoginPanel::LoginPanel(engine::SceneObject& owner, ui::InputField& accountInput_,
                       ui::InputField& passwordInput_, ui::UIButton& loginButton_, ui::UIButton& guestButton_,
                       engine::SceneObject& messageContainer_)
    : PanelBase(owner),
      accountInput(accountInput_),
      passwordInput(passwordInput_),
      loginButton(loginButton_),
      guestButton(guestButton_),
      messageContainer(messageContainer_) {}

void LoginPanel::ChangeMessageState(const std::string& message) {
    ShowMessage(*messageContainer, message);
}

void LoginPanel::Start() {
    const auto update = [this](const std::string&) {
        // Reads both fields afresh instead of using the text passed in, so one callback serves
        // either input. Any character counts, even a space, and no minimum length applies.
        loginButton->SetInteractable(!accountInput->Text().empty() && !passwordInput->Text().empty());
    };
    rx::AddTo(accountInput->ObserveText().Subscribe(update), *this);
    rx::AddTo(passwordInput->ObserveText().Subscribe(update), *this);
}

}  // namespace vexo::scene::home::view::panel::userPanel
