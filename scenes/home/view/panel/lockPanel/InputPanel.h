/*
 * Declares the panel that takes the existing lock password, with public references to its controls
 * and ways on to the forgotten and the changed password.
 */
#pragma once

#include <string>

#include "engine/Object.h"
#include "shell/core/PanelBase.h"
#include "ui/InputField.h"
#include "ui/UIButton.h"

namespace vexo::scene::home::view::panel::lockPanel {

// The lock password asked before the settings open.
class InputPanel : public core::PanelBase {
public:
    // Four buttons of one type come in the order detail, forget, modify, submit; a swap would
    // compile and bind the wrong button.
    InputPanel(engine::SceneObject& owner, ui::UIButton& detailButton_, ui::UIButton& forgetButton_,
               ui::UIButton& modifyButton_, ui::UIButton& submitButton_, ui::InputField& passwordInput_,
               engine::SceneObject& messageContainer_);

    void ChangeMessageState(const std::string& message = "None") override;
    // Sets up the submit gate; the other three buttons get no handler from this class.
    void Start() override;

    engine::Ref<ui::UIButton> detailButton;
    engine::Ref<ui::UIButton> forgetButton;
    engine::Ref<ui::UIButton> modifyButton;
    engine::Ref<ui::UIButton> submitButton;
    engine::Ref<ui::InputField> passwordInput;
    engine::Ref<engine::SceneObject> messageContainer;
};

}  // namespace vexo::scene::home::view::panel::lockPanel
