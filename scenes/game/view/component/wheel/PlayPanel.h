#pragma once

#include "shell/core/ViewBase.h"
#include "ui/UIView.h"
#include "ui/VisibilityState.h"

namespace vexo::scene::game::view::component::wheel {

// The panel that holds the play button; shown and hidden through its UI view.
class PlayPanel : public core::ViewBase {
public:
    explicit PlayPanel(engine::SceneObject& owner) : ViewBase(owner) {}

    // Whether the panel is on screen or coming on (not hiding, not hidden).
    bool IsShown() const {
        const auto* view = _view.Get();
        if (!view) return false;
        const auto state = view->Visibility();
        return state == ui::VisibilityState::Visible || state == ui::VisibilityState::Showing;
    }
};

}  // namespace vexo::scene::game::view::component::wheel
