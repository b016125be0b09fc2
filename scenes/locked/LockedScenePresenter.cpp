/*
 * Listens for the lock time signal and copies its ready-made string into the "Time" parameter of
 * the view's text. The handler captures this, so the subscription is kept in Disposables and must
 * not outlive the presenter.
 */
#include "scenes/locked/LockedScenePresenter.h"

#include "l10n/LocalizationParamsManager.h"
#include "scenes/locked/LockedSceneView.h"
#include "shell/project/signal/ProjectSignals.h"

namespace vexo::scene::Locked {

LockedScenePresenter::LockedScenePresenter(std::shared_ptr<di::SignalBus> signal,
                                           std::shared_ptr<LockedSceneView> view)
    : PresenterBase(std::move(signal)), _view(std::move(view)) {}

void LockedScenePresenter::Initialize() {
    Disposables.Add(Signal->GetStream<project::signal::UpdateLockedTimeSignal>().Subscribe(
        [this](const project::signal::UpdateLockedTimeSignal& s) {
            // The reference may yield null, and the update is then dropped.
            if (auto* params = _view->localizationParamsManager.Get())
                params->SetParameterValue("Time", s.TimeString);
        }));
}

}  // namespace vexo::scene::Locked
