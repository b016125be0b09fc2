#pragma once

#include "shell/core/PanelBase.h"

namespace vexo::scene::home::view::panel::userPanel {

// Shown while a login runs.
class ConnectPanel : public core::PanelBase {
public:
    explicit ConnectPanel(engine::SceneObject& owner) : PanelBase(owner) {}
};

}  // namespace vexo::scene::home::view::panel::userPanel
