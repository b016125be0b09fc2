#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::show {
namespace view {
class ShowUiView;
}
}  // namespace vexo::scene::show

namespace vexo::scene::show::presenter {

// The HUD: hidden while an overlay is open (the take-picture step, the cake editor, the match
// game) and shown again when it closes; the label of the model on screen; the home button goes
// home, the camera button opens the take-picture step and the flip button switches whether the
// shown models face the camera.
class ShowUiPresenter : public core::PresenterBase {
public:
    ShowUiPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::ShowUiView> showUiView);

    // Whether shown models face the camera: false when the app starts, switched by the flip
    // button, kept across visits of the scene.
    static bool RotateToCamera();
    static void SetRotateToCamera(bool value);

    void Initialize() override;
    // Shows or hides the flip button's own picture; the button counts as visible exactly while
    // that picture is enabled.
    void SetFlipButtonVisible(bool value);
    bool FlipButtonVisible() const;

private:
    std::shared_ptr<view::ShowUiView> _showUiView;
};

}  // namespace vexo::scene::show::presenter
