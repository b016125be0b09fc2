/*
 * Connects the mini-game view with the signals around it. An open signal from the wheel presenter
 * fills and shows the view; a close click or a completed game does not close it but asks for a
 * popup. The popup's answer comes back as CloseMiniGameSignal, which hides the view and ends the
 * mini game.
 */
#include "scenes/game/presenter/MiniGamePresenter.h"

#include "scenes/game/model/GameModel.h"
#include "scenes/game/signal/GameSignals.h"
#include "scenes/game/view/MiniGameView.h"

namespace vexo::scene::game::presenter {

MiniGamePresenter::MiniGamePresenter(std::shared_ptr<di::SignalBus> signal,
                                     std::shared_ptr<view::MiniGameView> view,
                                     std::shared_ptr<model::GameModel> model)
    : PresenterBase(std::move(signal)), _view(std::move(view)), _model(std::move(model)) {}

void MiniGamePresenter::Initialize() {
    Disposables.Add(Signal->GetStream<signal::OpenMemoryGameSignal>().Subscribe(
        [this](const signal::OpenMemoryGameSignal& s) {
            _view->SetMemoryGame(s.Id, s.CardBack, s.GroupA, s.GroupB);
            _view->Show(false);
        }));
    Disposables.Add(
        Signal->GetStream<signal::OpenArGameSignal>().Subscribe([this](const signal::OpenArGameSignal& s) {
            _view->Show(false);
            _view->SetArGame(s.Id, s.Answers);
        }));
    // AddScore is not looked at here: the frame closes either way, and the wheel presenter deals
    // with the payment.
    Disposables.Add(Signal->GetStream<signal::CloseMiniGameSignal>().Subscribe(
        [this](const signal::CloseMiniGameSignal&) {
            _view->Hide(false);
            _view->CloseMiniGame();
        }));
    Disposables.Add(_view->OnCloseClick().Subscribe([this](rx::Unit) {
        // The exit popup concerns no hearts, hence -1. The mini game stays open until Yes is
        // answered.
        Signal->Fire(signal::OpenPopupSignal{view::ContentType::Exit, -1});
    }));
    Disposables.Add(_view->OnGameCompleted().Subscribe([this](rx::Unit) {
        // Passes the slot's full score; the cap is applied by ClampScore when the hearts are paid.
        Signal->Fire(signal::OpenPopupSignal{view::ContentType::Right, _model->CurrentItem().score});
    }));
}

}  // namespace vexo::scene::game::presenter
