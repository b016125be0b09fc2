#pragma once

#include "shell/core/ViewBase.h"

namespace vexo::scene::game::view::component::wheel {

// The panel that holds the play button; shown and hidden through its UI view.
class PlayPanel : public core::ViewBase {
public:
    explicit PlayPanel(engine::SceneObject& owner) : ViewBase(owner) {}
};

}  // namespace vexo::scene::game::view::component::wheel
