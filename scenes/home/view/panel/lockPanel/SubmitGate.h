#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/InputField.h"
#include "ui/UIButton.h"

namespace vexo::scene::home::view::panel::lockPanel {

// Keeps `submit` interactable exactly while every input holds at least as many characters as its
// own character limit (0: no limit), from now on and for as long as `owner` lives.
void GateSubmit(engine::Component& owner, ui::UIButton& submit,
                const std::vector<engine::Ref<ui::InputField>>& inputs);

}  // namespace vexo::scene::home::view::panel::lockPanel
