/*
 * Runs the start screen and the home button, and answers the scene's dialog signals with popups.
 * Other presenters ask for a dialog by firing a signal; its confirming action fires the next
 * signal, so a question leads to the countdown popup and that one to CountdownCompletedSignal.
 * Initialize attaches all handlers before it calls RecordModel::Init, since Init reports its end
 * during the call.
 */
#include "scenes/record/presenter/RecordScenePresenter.h"

#include "base/Log.h"
#include "media/helper/PopupHelper.h"
#include "scenes/record/model/RecordModel.h"
#include "scenes/record/signal/RecordSignals.h"
#include "scenes/record/view/RecordSceneView.h"
#include "shell/project/signal/ProjectSignals.h"

namespace vexo::scene::record {
namespace {

using helper::PopupHelper;

// A popup's action that fires `signal`. Popups outlive the scene that showed them, so the
// action holds the scene's bus weakly: once the scene has gone it does nothing.
template <typename T>
PopupHelper::Action Fire(const std::shared_ptr<di::SignalBus>& bus, T signal) {
    // The signal is copied into the action because the popup runs it long after this call has
    // returned.
    return [weak = std::weak_ptr<di::SignalBus>(bus), signal] {
        if (auto b = weak.lock()) b->Fire(signal);
    };
}

}  // namespace

RecordScenePresenter::RecordScenePresenter(std::shared_ptr<di::SignalBus> signal,
                                           std::shared_ptr<RecordSceneView> recordSceneView,
                                           std::shared_ptr<model::RecordModel> recordModel)
    : PresenterBase(std::move(signal)),
      _recordSceneView(std::move(recordSceneView)),
      _recordModel(std::move(recordModel)) {}

void RecordScenePresenter::Initialize() {
    SubscribeDialogs();
    // The start view goes first; the other presenters show their own views in answer to the
    // signal.
    Disposables.Add(_recordSceneView->startButton->OnClickAction().Subscribe([this](rx::Unit) {
        _recordSceneView->startView->Hide();
        Signal->Fire<signal::ClickStartSignal>();
    }));
    // With every page recorded, or no pages at all, the scene is left at once. A single page
    // without a clip, say 12 of 13 recorded, brings the question first.
    Disposables.Add(_recordSceneView->homeButton->OnClickAction().Subscribe([this](rx::Unit) {
        if (_recordModel->AllRecorded())
            Signal->Fire(project::signal::ChangeSceneSignal{"Home"});
        else
            Signal->Fire<signal::ShowAskExitSignal>();
    }));
    Disposables.Add(_recordModel->Recording().Subscribe(
        [this](const bool& recording) { _recordSceneView->homeButton->SetInteractable(!recording); }));
    Disposables.Add(_recordModel->Playing().Subscribe(
        [this](const bool& playing) { _recordSceneView->homeButton->SetInteractable(!playing); }));
    Disposables.Add(_recordModel->OnInitialized().Subscribe([this](rx::Unit) {
        base::Log::Info("RecordModel.OnInitialized()");
        SetButtonsInteractable(true);
    }));
    // Locked only after the subscriptions above, because the Recording and Playing handlers enable
    // the home button when they receive false.
    SetButtonsInteractable(false);
    // Must stay last: OnInitialized is emitted inside this call and then completes, and its
    // handler unlocks both buttons.
    _recordModel->Init();
}

void RecordScenePresenter::SubscribeDialogs() {
    using namespace signal;
    // Only the first action leads on to the countdown; the second is null, so declining fires
    // nothing and the page stays as it was.
    Disposables.Add(Signal->GetStream<ShowReadyRecordSignal>().Subscribe([this](
                                                                             const ShowReadyRecordSignal&) {
        PopupHelper::ShowRecordDialogTwoPopup(ReadyRecordTerm, Fire(Signal, ShowCountdownSignal{}), nullptr);
    }));
    // Differs from the ready question only in its text. Confirming does not delete the old
    // recording: the model replaces it when a new clip with sound is stored.
    Disposables.Add(Signal->GetStream<ShowCoverRecordSignal>().Subscribe([this](
                                                                             const ShowCoverRecordSignal&) {
        PopupHelper::ShowRecordDialogTwoPopup(CoverRecordTerm, Fire(Signal, ShowCountdownSignal{}), nullptr);
    }));
    Disposables.Add(Signal->GetStream<ShowNoRecordSignal>().Subscribe(
        [](const ShowNoRecordSignal&) { PopupHelper::ShowRecordDialogOnePopup(RecordFirstTerm, nullptr); }));
    Disposables.Add(Signal->GetStream<ShowTimeUpSignal>().Subscribe(
        [](const ShowTimeUpSignal&) { PopupHelper::ShowRecordDialogOnePopup(TimeUpTerm, nullptr); }));
    // Confirming fires the same scene change that the home button fires directly when nothing is
    // missing.
    Disposables.Add(Signal->GetStream<ShowAskExitSignal>().Subscribe([this](const ShowAskExitSignal&) {
        PopupHelper::ShowRecordDialogTwoPopup(
            AskExitTerm, Fire(Signal, project::signal::ChangeSceneSignal{"Home"}), nullptr);
    }));
    // The action holds the bus, not this presenter, so a countdown that ends after the scene has
    // gone starts no recording.
    Disposables.Add(Signal->GetStream<ShowCountdownSignal>().Subscribe([this](const ShowCountdownSignal&) {
        PopupHelper::ShowCountdownPopup(Fire(Signal, CountdownCompletedSignal{}));
    }));
}

void RecordScenePresenter::SetButtonsInteractable(bool interactable) {
    _recordSceneView->startButton->SetInteractable(interactable);
    _recordSceneView->homeButton->SetInteractable(interactable);
}

}  // namespace vexo::scene::record
