/*
 * Turns the tracking camera off at initialisation and translates the scene's BackToHomeSignal into
 * the project's ChangeSceneSignal. The start and wheel presenters fire the former, so they need
 * not know the name of the target scene.
 */
#include "scenes/game/presenter/GameScenePresenter.h"

#include "scenes/game/model/GameModel.h"
#include "scenes/game/signal/GameSignals.h"
#include "scenes/game/view/GameSceneView.h"
#include "shell/project/signal/ProjectSignals.h"
#include "tracking/ArCamera.h"
#include "tracking/ArEngine.h"

namespace vexo::scene::game {

GameScenePresenter::GameScenePresenter(std::shared_ptr<di::SignalBus> signal,
                                       std::shared_ptr<GameSceneView> view,
                                       std::shared_ptr<model::GameModel> model)
    : PresenterBase(std::move(signal)), _view(std::move(view)), _model(std::move(model)) {}

// A null camera is passed over, so the way home is subscribed with or without one.
void GameScenePresenter::Initialize() {
    // Only the quiz films the book.
    if (auto* camera = tracking::ArEngine::Current().Camera()) camera->SetEnabled(false);
    Disposables.Add(
        Signal->GetStream<signal::BackToHomeSignal>().Subscribe([this](const signal::BackToHomeSignal&) {
            Signal->Fire(project::signal::ChangeSceneSignal{"Home"});
        }));
}

}  // namespace vexo::scene::game
