/*
 * Holds the tracker still from the AR engine's start until the user confirms the tip, and again
 * while the match game or greeting card is open. Initialize registers for the start, and OnStarted
 * runs either inside that call or later. Two flags tell the cases apart, so that the handler is
 * unregistered once its id is known.
 */
#include "scenes/show/presenter/ShowScenePresenter.h"

#include "scenes/show/signal/ShowSignals.h"
#include "scenes/show/view/ShowSceneView.h"

namespace vexo::Scene::Show {

namespace signal = scene::show::signal;

ShowScenePresenter::ShowScenePresenter(std::shared_ptr<di::SignalBus> signal,
                                       std::shared_ptr<ShowSceneView> showSceneView)
    : PresenterBase(std::move(signal)),
      _showSceneView(std::move(showSceneView)),
      _ar(tracking::ArEngine::Current()) {}

void ShowScenePresenter::Initialize() {
    // The handler runs at once, inside the registration, when the engine has already started in
    // this scene; it can only unregister itself once the registration has returned its id.
    _registering = true;
    _startedHandler = _ar.RegisterStartedHandler([this] { OnStarted(); });
    _registering = false;
    // If the engine was already running, OnStarted ran before the id was stored and left the
    // unregistering to this branch.
    if (_heardStarted) {
        _ar.UnregisterHandler(_startedHandler);
        _startedHandler = 0;
    }
    Disposables.Add(Signal->GetStream<signal::OpenMatchGameSignal>().Subscribe(
        [this](const signal::OpenMatchGameSignal&) { StopTracker(); }));
    Disposables.Add(Signal->GetStream<signal::OpenGreetingCardSignal>().Subscribe(
        [this](const signal::OpenGreetingCardSignal&) { StopTracker(); }));
    // ShowArPresenter just clears its escape flag on these two closings, so the tracker's restart
    // depends on this presenter.
    Disposables.Add(Signal->GetStream<signal::CloseMatchGameSignal>().Subscribe(
        [this](const signal::CloseMatchGameSignal&) { StartTracker(); }));
    Disposables.Add(Signal->GetStream<signal::CloseGreetingCardSignal>().Subscribe(
        [this](const signal::CloseGreetingCardSignal&) { StartTracker(); }));
    Disposables.Add(_showSceneView->confirmButton->OnButtonClick().Subscribe([this](rx::Unit) {
        _showSceneView->uiView->Show();
        _showSceneView->tipView->Hide();
        StartTracker();
    }));
}

void ShowScenePresenter::Dispose() {
    PresenterBase::Dispose();
    _ar.UnregisterHandler(_startedHandler);
    _startedHandler = 0;
}

void ShowScenePresenter::OnStarted() {
    _heardStarted = true;
    // A start heard after the registration has a valid id, so the handler removes itself here and
    // a later start does not bring the tip back.
    if (!_registering) {
        _ar.UnregisterHandler(_startedHandler);
        _startedHandler = 0;
    }
    StopTracker();
    _showSceneView->tipView->Show();
}

void ShowScenePresenter::StopTracker() {
    _ar.Tracker().Stop();
}

void ShowScenePresenter::StartTracker() {
    _ar.Tracker().Start();
}

}  // namespace vexo::Scene::Show
