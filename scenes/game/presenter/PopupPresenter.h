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
// stays.
class PopupPresenter : public core::PresenterBase {
public:
    PopupPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::PopupView> view,
                   std::shared_ptr<model::GameModel> model);

    void Initialize() override;

private:
    std::shared_ptr<view::PopupView> _view;
    std::shared_ptr<model::GameModel> _model;
};

}  // namespace vexo::scene::game::presenter
