/*
 * Links the start screen with the game's signals. The start button fires StartGameSignal, which
 * comes back to this presenter and hides the screen, while the wheel presenter hears the same
 * signal and sets up the game. The home button fires BackToHomeSignal, which the scene's presenter
 * turns into a scene change.
 */
#include "scenes/game/presenter/StartPresenter.h"

#include "scenes/game/model/GameModel.h"
#include "scenes/game/signal/GameSignals.h"
#include "scenes/game/view/StartView.h"

namespace vexo::scene::game::presenter {

StartPresenter::StartPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::StartView> view,
                               std::shared_ptr<model::GameModel> model)
    : PresenterBase(std::move(signal)), _view(std::move(view)), _model(std::move(model)) {}

void StartPresenter::Initialize() {
    // Hiding hangs on the signal and not on the click, so a start fired from elsewhere hides the
    // screen too.
    Disposables.Add(Signal->GetStream<signal::StartGameSignal>().Subscribe(
        [this](const signal::StartGameSignal&) { _view->Hide(false); }));
    Disposables.Add(Signal->GetStream<signal::GameFinishedSignal>().Subscribe(
        [this](const signal::GameFinishedSignal&) { _view->Hide(false); }));
    Disposables.Add(Signal->GetStream<signal::RestartGameSignal>().Subscribe(
        [this](const signal::RestartGameSignal&) { _view->Hide(false); }));
    Disposables.Add(
        _view->OnHomeClick().Subscribe([this](rx::Unit) { Signal->Fire<signal::BackToHomeSignal>(); }));
    Disposables.Add(
        _view->OnStartClick().Subscribe([this](rx::Unit) { Signal->Fire<signal::StartGameSignal>(); }));
    // Set once here: the maximum comes from the settings, and a new game does not change it.
    _view->SetMaxHeart(_model->MaxScore());
}

}  // namespace vexo::scene::game::presenter
