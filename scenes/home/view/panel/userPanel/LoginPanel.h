#pragma once

#include <string>

#include "engine/Object.h"
#include "shell/core/PanelBase.h"
#include "ui/InputField.h"
#include "ui/UIButton.h"

namespace vexo::scene::home::view::panel::userPanel {

// The login form: account and password, the login button (usable only while both hold a text),
// the guest button, and one message child per reason a login failed.
class LoginPanel : public core::PanelBase {
public:
    LoginPanel(engine::SceneObject& owner, ui::InputField& accountInput_, ui::InputField& passwordInput_,
               ui::UIButton& loginButton_, ui::UIButton& guestButton_,
               engine::SceneObject& messageContainer_);

    void ChangeMessageState(const std::string& message = "None") override;
    void Start() override;

    engine::Ref<ui::InputField> accountInput;
    engine::Ref<ui::InputField> passwordInput;
    engine::Ref<ui::UIButton> loginButton;
    engine::Ref<ui::UIButton> guestButton;
    engine::Ref<engine::SceneObject> messageContainer;
};

}  // namespace vexo::scene::home::view::panel::userPanel
