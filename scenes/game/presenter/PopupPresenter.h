#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::game {
namespace view {
class PopupView;
}
namespace model {
class GameModel;
}
}  // namespace vexo::scene::game

namespace vexo::scene::game::presenter {

// The popups: opened by OpenPopupSignal; Continue pays the hearts, Yes leaves a mini game without them, No
// stays. Of Continue, Yes and No only the first tap after an opening acts: the buttons stay on screen
// while the popup hides, and a second tap must not pay the hearts or close the mini game again.
class PopupPresenter : public core::PresenterBase {
public:
    PopupPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::PopupView> view,
                   std::shared_ptr<model::GameModel> model);

    void Initialize() override;

private:
    // Whether a button may act on the current opening; it may once.
    bool Answer();

    std::shared_ptr<view::PopupView> _view;
    std::shared_ptr<model::GameModel> _model;
    // Set by an opening, cleared by the first button that acts on it.
    bool _open = false;
};

}  // namespace vexo::scene::game::presenter
