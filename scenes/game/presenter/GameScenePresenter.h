#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::game {
class GameSceneView;
namespace model {
class GameModel;
}
}  // namespace vexo::scene::game

namespace vexo::scene::game {

// The scene's own presenter: the home buttons of every screen lead back to the home scene.
class GameScenePresenter : public core::PresenterBase {
public:
    GameScenePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<GameSceneView> view,
                       std::shared_ptr<model::GameModel> model);

    void Initialize() override;

private:
    std::shared_ptr<GameSceneView> _view;
    std::shared_ptr<model::GameModel> _model;
};

}  // namespace vexo::scene::game
