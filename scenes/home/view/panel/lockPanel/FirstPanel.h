/*
 * Declares the panel for choosing a first lock password, which exposes its controls as public
 * references and handles just its messages and the state of its setting button itself.
 */
#pragma once

#include <string>

#include "engine/Object.h"
#include "shell/core/PanelBase.h"
#include "ui/InputField.h"
#include "ui/UIButton.h"

namespace vexo::scene::home::view::panel::lockPanel {

// A new lock password typed twice; the setting button submits it.
class FirstPanel : public core::PanelBase {
public:
    // The repeated password comes before the new one, and both have the same type, so swapped
    // arguments would still compile.
    FirstPanel(engine::SceneObject& owner, ui::InputField& againPasswordInput_,
               ui::InputField& newPasswordInput_, ui::UIButton& detailButton_, ui::UIButton& settingButton_,
               engine::SceneObject& messageContainer_);

    void ChangeMessageState(const std::string& message = "None") override;
    void Start() override;

    engine::Ref<ui::InputField> againPasswordInput;
    engine::Ref<ui::InputField> newPasswordInput;
    engine::Ref<ui::UIButton> detailButton;
    engine::Ref<ui::UIButton> settingButton;
    engine::Ref<engine::SceneObject> messageContainer;
};

}  // namespace vexo::scene::home::view::panel::lockPanel
