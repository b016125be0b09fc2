/*
 * Ties the match game's view to its two signals: one shows it, and the close button hides it
 * before announcing the closing with the other.
 */
#include "scenes/show/presenter/MatchGamePresenter.h"

#include "scenes/show/signal/ShowSignals.h"
#include "scenes/show/view/MatchGameView.h"

namespace vexo::scene::show::presenter {

MatchGamePresenter::MatchGamePresenter(std::shared_ptr<di::SignalBus> signal,
                                       std::shared_ptr<view::MatchGameView> view)
    : PresenterBase(std::move(signal)), _view(std::move(view)) {}

void MatchGamePresenter::Initialize() {
    // Opening only shows the view; this presenter resets nothing in it.
    Disposables.Add(Signal->GetStream<signal::OpenMatchGameSignal>().Subscribe(
        [this](const signal::OpenMatchGameSignal&) { _view->uiView->Show(); }));
    Disposables.Add(_view->closeButton->OnButtonClick().Subscribe([this](rx::Unit) {
        _view->uiView->Hide();
        Signal->Fire<signal::CloseMatchGameSignal>();
    }));
}

}  // namespace vexo::scene::show::presenter
