#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::game {
namespace view {
class EndView;
}
namespace model {
class GameModel;
}
}  // namespace vexo::scene::game

namespace vexo::scene::game::presenter {

// The end screen: shown when a game has finished; its restart button starts the next.
class EndPresenter : public core::PresenterBase {
public:
    EndPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::EndView> view,
                 std::shared_ptr<model::GameModel> model);

    void Initialize() override;

private:
    std::shared_ptr<view::EndView> _view;
    std::shared_ptr<model::GameModel> _model;
};

}  // namespace vexo::scene::game::presenter
