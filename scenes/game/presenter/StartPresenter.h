#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::game {
namespace view {
class StartView;
}
namespace model {
class GameModel;
}
}  // namespace vexo::scene::game

namespace vexo::scene::game::presenter {

// The start screen: shown at entry, hidden by every start; its start button starts a game.
class StartPresenter : public core::PresenterBase {
public:
    StartPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::StartView> view,
                   std::shared_ptr<model::GameModel> model);

    void Initialize() override;

private:
    std::shared_ptr<view::StartView> _view;
    std::shared_ptr<model::GameModel> _model;
};

}  // namespace vexo::scene::game::presenter
