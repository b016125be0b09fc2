#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::game {
namespace view {
class WheelView;
}
namespace model {
class GameModel;
}
}  // namespace vexo::scene::game

namespace vexo::scene::game::presenter {

// A game on the wheel: new games, spins, the slot's outcome, the hearts' payment and the glow at the end.
class WheelPresenter : public core::PresenterBase {
public:
    WheelPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::WheelView> view,
                   std::shared_ptr<model::GameModel> model);

    void Initialize() override;

private:
    void NewGame();
    // The outcome of the slot the light landed on.
    void OpenOutcome();

    std::shared_ptr<view::WheelView> _view;
    std::shared_ptr<model::GameModel> _model;
};

}  // namespace vexo::scene::game::presenter
