#pragma once

#include <string>

#include "engine/SceneObject.h"

namespace vexo::scene::home::view::panel {

// Shows the message child of `container` named `message` and hides the others ("None" shows none).
inline void ShowMessage(engine::SceneObject& container, const std::string& message) {
    for (auto* child : container.Children()) child->SetActive(child->Name() == message);
}

}  // namespace vexo::scene::home::view::panel
