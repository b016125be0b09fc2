/*
 * Runs the turn cycle between the wheel view and the model. A play click draws a slot and spins
 * the ring; when the ring stops, the slot's outcome opens a popup or a mini game.
 * CloseMiniGameSignal then brings the wheel back, with a payment or straight to the play panel.
 * After a payment the view reports the new score, which decides between another spin and the glow
 * that ends the game.
 */
#include "scenes/game/presenter/WheelPresenter.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Log.h"
#include "scenes/game/model/GameModel.h"
#include "scenes/game/signal/GameSignals.h"
#include "scenes/game/view/WheelView.h"

namespace vexo::scene::game::presenter {

using Item = model::GameModel::Item;

WheelPresenter::WheelPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::WheelView> view,
                               std::shared_ptr<model::GameModel> model)
    : PresenterBase(std::move(signal)), _view(std::move(view)), _model(std::move(model)) {}

void WheelPresenter::Initialize() {
    Disposables.Add(Signal->GetStream<signal::StartGameSignal>().Subscribe(
        [this](const signal::StartGameSignal&) { NewGame(); }));
    Disposables.Add(Signal->GetStream<signal::GameFinishedSignal>().Subscribe(
        [this](const signal::GameFinishedSignal&) { _view->Hide(false); }));
    Disposables.Add(Signal->GetStream<signal::RestartGameSignal>().Subscribe(
        [this](const signal::RestartGameSignal&) { NewGame(); }));
    // CloseMiniGameSignal has two subscriptions that split on AddScore, so one signal leads either
    // to the payment here or to the play panel below.
    Disposables.Add(Signal->GetStream<signal::CloseMiniGameSignal>().Subscribe(
        [this](const signal::CloseMiniGameSignal& s) {
            if (!s.AddScore) return;
            // The model's Score is still the old one here; it changes when OnAddHeartCompleted
            // reports the new total. At 27 of 30 hearts a slot worth 5 therefore gives n = 3.
            const int n = _model->ClampScore();
            _view->Show(false);
            _view->ShowScorePanel(false);
            _view->AddHeart(_model->CurrentItem().id, n);
        }));
    Disposables.Add(Signal->GetStream<signal::CloseMiniGameSignal>().Subscribe(
        [this](const signal::CloseMiniGameSignal& s) {
            if (s.AddScore) return;
            _view->Show(false);
            _view->ShowPlayPanel(false);
        }));
    Disposables.Add(
        _view->OnHomeClick().Subscribe([this](rx::Unit) { Signal->Fire<signal::BackToHomeSignal>(); }));
    Disposables.Add(_view->OnPlayClick().Subscribe([this](rx::Unit) {
        // A second tap while the ring runs or the panel hides would draw another slot than the one
        // the light goes to.
        if (!_view->CanPlay()) return;
        // The draw makes the slot current at once, before the light gets there; OpenOutcome reads
        // it after the stop.
        const int n = _model->GetSpinItemCount();
        _view->SpinWheel(n);
        _view->ShowScorePanel(false);
    }));
    Disposables.Add(_view->OnWheelStopped().Subscribe([this](rx::Unit) {
        // A type outside the enum or a gameId without data throws before the wheel is hidden, so
        // the error is logged with the wheel still in place.
        try {
            OpenOutcome();
        } catch (const std::exception& e) {
            base::Log::Error(fmt::format("WheelPresenter: {0}", e.what()));
        }
    }));
    Disposables.Add(_view->OnAddHeartCompleted().Subscribe([this](const int& score) {
        _model->Score = score;
        // A negative score also goes on to the next spin; reaching the maximum exactly already
        // ends the game.
        if (_model->Score < _model->MaxScore())
            _view->ShowPlayPanel(false);
        else
            _view->ShowGlow();
        base::Log::Info(fmt::format("SCORE:{0}", _model->Score));
    }));
    Disposables.Add(_view->OnGlowCompleted().Subscribe([this](rx::Unit) {
        _view->Hide(false);
        // The start presenter hears this signal as well, and so does this class, whose handler
        // hides the wheel.
        Signal->Fire<signal::GameFinishedSignal>();
    }));
}

// Serves both start and restart. Init has to come first, since it resets the Score shown at the
// end and throws before changing anything when there are too few slots.
void WheelPresenter::NewGame() {
    try {
        _model->Init();
    } catch (const std::invalid_argument& e) {
        // No game can be played with these settings: back home rather than an empty screen.
        base::Log::Error(fmt::format("WheelPresenter: {0}", e.what()));
        Signal->Fire<signal::BackToHomeSignal>();
        return;
    }
    _view->Show(false);
    _view->ShowPlayPanel(false);
    _view->SetScoreText(_model->Score);
}

void WheelPresenter::OpenOutcome() {
    const Item& item = _model->CurrentItem();
    switch (item.type) {
        case Item::MiniGameType::ArGame: {
            // The lookup comes before the signal and the hiding, so an unknown gameId opens
            // nothing.
            const auto& d = _model->GetArGameData(item.gameId);
            Signal->Fire(signal::OpenArGameSignal{d.id, d.answers});
            _view->Hide(false);
            break;
        }
        case Item::MiniGameType::MemoryGame: {
            const auto& d = _model->GetMemoryGameData(item.gameId);
            Signal->Fire(signal::OpenMemoryGameSignal{d.id, d.cardBack, d.groupA, d.groupB});
            _view->Hide(false);
            break;
        }
        case Item::MiniGameType::None:
            // The wheel is not hidden for a plain slot. A score of 0 counts as Lucky, as only
            // negative ones are Unlucky.
            Signal->Fire(signal::OpenPopupSignal{
                item.score < 0 ? view::ContentType::Unlucky : view::ContentType::Lucky, item.score});
            base::Log::Info("None");
            break;
        // Reachable because the settings cast the number in the file without a range check: a type
        // of 5 arrives here as 5.
        default:
            throw std::out_of_range(
                fmt::format("the slot {0} has the type {1}, which is none of None, MemoryGame "
                            "and ArGame",
                            item.id, static_cast<int>(item.type)));
    }
}

}  // namespace vexo::scene::game::presenter
