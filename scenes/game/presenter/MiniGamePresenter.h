#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::game {
namespace view {
class MiniGameView;
}
namespace model {
class GameModel;
}
}  // namespace vexo::scene::game

namespace vexo::scene::game::presenter {

// The mini-game frame: opens and closes the mini games; its close button asks with the exit popup, a
// completed game opens the right popup.
class MiniGamePresenter : public core::PresenterBase {
public:
    MiniGamePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::MiniGameView> view,
                      std::shared_ptr<model::GameModel> model);

    void Initialize() override;

private:
    std::shared_ptr<view::MiniGameView> _view;
    std::shared_ptr<model::GameModel> _model;
};

}  // namespace vexo::scene::game::presenter
