/*
 * Declares the panel that asks for the account's password; the check of that password and the
 * display of the lock password are not done by this class.
 */
#pragma once

#include <string>

#include "engine/Object.h"
#include "shell/core/PanelBase.h"
#include "ui/InputField.h"
#include "ui/UIButton.h"

namespace vexo::scene::home::view::panel::lockPanel {

// A forgotten lock password: shown again to whoever types the account's password.
class ForgetPanel : public core::PanelBase {
public:
    // Three buttons of one type follow each other as back, detail and submit; the compiler cannot
    // catch a wrong order.
    ForgetPanel(engine::SceneObject& owner, ui::UIButton& backButton_, ui::UIButton& detailButton_,
                ui::UIButton& submitButton_, ui::InputField& passwordInput_,
                engine::SceneObject& messageContainer_);

    void ChangeMessageState(const std::string& message = "None") override;
    void Start() override;

    engine::Ref<ui::UIButton> backButton;
    engine::Ref<ui::UIButton> detailButton;
    engine::Ref<ui::UIButton> submitButton;
    engine::Ref<ui::InputField> passwordInput;
    engine::Ref<engine::SceneObject> messageContainer;
};

}  // namespace vexo::scene::home::view::panel::lockPanel
