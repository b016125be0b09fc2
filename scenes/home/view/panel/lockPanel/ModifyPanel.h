/*
 * Declares the panel for replacing the lock password, which offers its inputs and buttons as
 * public references and itself looks after its messages and the submit gate.
 */
#pragma once

#include <string>

#include "engine/Object.h"
#include "shell/core/PanelBase.h"
#include "ui/InputField.h"
#include "ui/UIButton.h"

namespace vexo::scene::home::view::panel::lockPanel {

// A change of the lock password: the old one, then the new one twice.
class ModifyPanel : public core::PanelBase {
public:
    // Three inputs of one type come as old, new, again, followed by three buttons as forget,
    // detail, submit. Wrong order within either group compiles, and would, for example, present
    // the old password as the new one.
    ModifyPanel(engine::SceneObject& owner, ui::InputField& oldPasswordInput_,
                ui::InputField& newPasswordInput_, ui::InputField& againPasswordInput_,
                ui::UIButton& forgetButton_, ui::UIButton& detailButton_, ui::UIButton& submitButton_,
                engine::SceneObject& messageContainer_);

    void ChangeMessageState(const std::string& message = "None") override;
    void Start() override;

    engine::Ref<ui::InputField> oldPasswordInput;
    engine::Ref<ui::InputField> newPasswordInput;
    engine::Ref<ui::InputField> againPasswordInput;
    engine::Ref<ui::UIButton> forgetButton;
    engine::Ref<ui::UIButton> detailButton;
    engine::Ref<ui::UIButton> submitButton;
    engine::Ref<engine::SceneObject> messageContainer;
};

}  // namespace vexo::scene::home::view::panel::lockPanel
