/*
 * Shows a popup for each OpenPopupSignal and turns the tapped button into its consequence.
 * Continue and Yes both fire CloseMiniGameSignal, with AddScore true and false, and the mini-game
 * and wheel presenters act on it; No just hides the popup. Answer guards the three handlers
 * through the shared _open flag.
 */
#include "scenes/game/presenter/PopupPresenter.h"

#include "scenes/game/model/GameModel.h"
#include "scenes/game/signal/GameSignals.h"
#include "scenes/game/view/PopupView.h"

namespace vexo::scene::game::presenter {

PopupPresenter::PopupPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::PopupView> view,
                               std::shared_ptr<model::GameModel> model)
    : PresenterBase(std::move(signal)), _view(std::move(view)), _model(std::move(model)) {}

void PopupPresenter::Initialize() {
    Disposables.Add(
        Signal->GetStream<signal::OpenPopupSignal>().Subscribe([this](const signal::OpenPopupSignal& s) {
            _view->SetContent(s.ContentType, s.Heart);
            // Arms the buttons again for this opening; without it Answer would refuse every tap.
            _open = true;
            _view->Show(false);
        }));
    Disposables.Add(_view->OnContinue().Subscribe([this](rx::Unit) {
        if (!Answer()) return;
        _view->Hide(false);
        Signal->Fire(signal::CloseMiniGameSignal{true});
    }));
    Disposables.Add(_view->OnNo().Subscribe([this](rx::Unit) {
        if (!Answer()) return;
        _view->Hide(false);
    }));
    Disposables.Add(_view->OnYes().Subscribe([this](rx::Unit) {
        if (!Answer()) return;
        _view->Hide(false);
        Signal->Fire(signal::CloseMiniGameSignal{false});
    }));
}

// Reads and clears in one step, before the handler hides the view or fires a signal, so a tap
// arriving during either already gets false.
bool PopupPresenter::Answer() {
    const bool open = _open;
    _open = false;
    return open;
}

}  // namespace vexo::scene::game::presenter
