/*
 * Ties the read scene's own view to the scene's signals: the three narration signals hide it and
 * the reset signal shows it again. A click on the home button becomes a request for the scene
 * named "Home". The subscriptions go into the base class's Disposables, and the model is started
 * once they are all in place.
 */
#include "scenes/read/presenter/ReadScenePresenter.h"

#include "scenes/read/model/ReadModel.h"
#include "scenes/read/signal/ReadSignals.h"
#include "scenes/read/view/ReadSceneView.h"
#include "shell/project/signal/ProjectSignals.h"

namespace vexo::scene::read {

ReadScenePresenter::ReadScenePresenter(std::shared_ptr<di::SignalBus> signal,
                                       std::shared_ptr<ReadSceneView> readSceneView,
                                       std::shared_ptr<model::ReadModel> readModel)
    : PresenterBase(std::move(signal)),
      _readSceneView(std::move(readSceneView)),
      _readModel(std::move(readModel)) {}

void ReadScenePresenter::Initialize() {
    Disposables.Add(Signal->GetStream<signal::ReadChineseSignal>().Subscribe(
        [this](const signal::ReadChineseSignal&) { _readSceneView->uiView->Hide(); }));
    Disposables.Add(Signal->GetStream<signal::ReadEnglishSignal>().Subscribe(
        [this](const signal::ReadEnglishSignal&) { _readSceneView->uiView->Hide(); }));
    Disposables.Add(Signal->GetStream<signal::ReadCustomSignal>().Subscribe(
        [this](const signal::ReadCustomSignal&) { _readSceneView->uiView->Hide(); }));
    Disposables.Add(Signal->GetStream<signal::ResetModeSignal>().Subscribe(
        [this](const signal::ResetModeSignal&) { _readSceneView->uiView->Show(); }));
    Disposables.Add(_readSceneView->homeButton->OnButtonClick().Subscribe(
        [this](rx::Unit) { Signal->Fire(project::signal::ChangeSceneSignal{"Home"}); }));
    // Comes last, so that a signal fired while the model starts would already find the handlers
    // above subscribed.
    _readModel->Init();
}

}  // namespace vexo::scene::read
