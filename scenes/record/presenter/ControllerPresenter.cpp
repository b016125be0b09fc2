/*
 * Turns taps on the two toggles into requests, and the model's state back into what the controls
 * show. A record tap only fires a question signal; ShowCountdownSignal and then
 * CountdownCompletedSignal follow on the bus, and the latter starts the recording. The toggles'
 * looks follow the model's Recording and Playing flags, not the taps themselves. Playback runs in
 * the view, which reports its end back so that Playing can be cleared.
 */
#include "scenes/record/presenter/ControllerPresenter.h"

#include "scenes/record/model/RecordModel.h"
#include "scenes/record/presenter/RecordScenePresenter.h"
#include "scenes/record/signal/RecordSignals.h"
#include "scenes/record/view/ControllerView.h"

namespace vexo::scene::record::presenter {

ControllerPresenter::ControllerPresenter(std::shared_ptr<di::SignalBus> signal,
                                         std::shared_ptr<view::ControllerView> controllerView,
                                         std::shared_ptr<model::RecordModel> recordModel,
                                         std::shared_ptr<RecordScenePresenter> recordScenePresenter)
    : PresenterBase(std::move(signal)),
      _controllerView(std::move(controllerView)),
      _recordModel(std::move(recordModel)),
      _recordScenePresenter(std::move(recordScenePresenter)) {}

void ControllerPresenter::Initialize() {
    Disposables.Add(Signal->GetStream<signal::ClickStartSignal>().Subscribe(
        [this](const signal::ClickStartSignal&) { _controllerView->uiView->Show(); }));
    Disposables.Add(Signal->GetStream<signal::ShowCountdownSignal>().Subscribe(
        [this](const signal::ShowCountdownSignal&) { _countdownPending = true; }));
    // The pending mark goes before the recording starts, so from here on the Recording flag, not
    // the mark, tells that the toggle is in use.
    Disposables.Add(Signal->GetStream<signal::CountdownCompletedSignal>().Subscribe(
        [this](const signal::CountdownCompletedSignal&) {
            _countdownPending = false;
            _recordModel->StartRecord();
        }));
    SubscribeModel();
    SubscribeToggles();
    // Set after the subscriptions, so that a flag going from true to false here also reaches the
    // toggles.
    _recordModel->Recording().SetValue(false);
    _recordModel->Playing().SetValue(false);
}

void ControllerPresenter::SubscribeModel() {
    auto& view = *_controllerView;
    // The toggle is set without notifying: otherwise a change made by the model would come back as
    // a tap and ask for or stop a recording.
    Disposables.Add(_recordModel->Recording().Subscribe([&view](const bool& recording) {
        view.recordToggle->SetIsOnWithoutNotify(recording);
        view.playToggle->SetInteractable(!recording);
        view.UpdateRecordToggle(recording);
        view.ToggleTimeDisplay(recording);
    }));
    Disposables.Add(_recordModel->Playing().Subscribe([&view](const bool& playing) {
        view.playToggle->SetIsOnWithoutNotify(playing);
        view.recordToggle->SetInteractable(!playing);
        view.UpdatePlayToggle(playing);
    }));
    Disposables.Add(_recordModel->TotalPages().Subscribe(
        [&view](const int& total) { view.UpdateTotalPagesText(total); }));
    Disposables.Add(_recordModel->CurrentPage().Subscribe(
        [&view](const int& page) { view.UpdateCurrentPageText(page); }));
    // Each second updates the label; only 0 does more. With 1 left the label shows 1 and nothing
    // else happens, then at 0 the recording is stopped first and the time-up dialog asked for
    // after it.
    Disposables.Add(_recordModel->Countdown().Subscribe([this](const int& seconds) {
        _controllerView->UpdateTimeLabel(seconds);
        if (seconds != 0) return;
        _recordModel->StopRecord();
        Signal->Fire<signal::ShowTimeUpSignal>();
    }));
}

void ControllerPresenter::SubscribeToggles() {
    auto& view = *_controllerView;
    Disposables.Add(view.recordToggle->OnToggleOn().Subscribe([this](rx::Unit) { OnRecordToggleOn(); }));
    Disposables.Add(
        view.recordToggle->OnToggleOff().Subscribe([this](rx::Unit) { _recordModel->StopRecord(); }));
    Disposables.Add(view.playToggle->OnToggleOn().Subscribe([this](rx::Unit) { OnPlayToggleOn(); }));
    Disposables.Add(
        view.playToggle->OnToggleOff().Subscribe([this](rx::Unit) { _controllerView->StopPlay(); }));
    // Reached both when a clip has run its length and when StopPlay cuts it short, so Playing is
    // cleared in this one place.
    Disposables.Add(view.OnPlayCompleted().Subscribe([this](rx::Unit) {
        if (_recordModel->Playing().Value()) _recordModel->Playing().SetValue(false);
    }));
}

// The tap has already switched the toggle on, but nothing records yet, so it is put back silently;
// a notified change would call StopRecord. It goes on again when Recording turns true. A page that
// holds a clip leads to the cover question, an empty one to the ready question.
void ControllerPresenter::OnRecordToggleOn() {
    _controllerView->recordToggle->SetIsOnWithoutNotify(false);
    if (_countdownPending) return;
    if (_recordModel->RecordOf(_recordModel->CurrentPage().Value()))
        Signal->Fire<signal::ShowCoverRecordSignal>();
    else
        Signal->Fire<signal::ShowReadyRecordSignal>();
}

// Put back like the record toggle, so a page without a clip leaves it off and Playing untouched.
void ControllerPresenter::OnPlayToggleOn() {
    _controllerView->playToggle->SetIsOnWithoutNotify(false);
    auto clip = _recordModel->RecordOf(_recordModel->CurrentPage().Value());
    if (!clip) {
        Signal->Fire<signal::ShowNoRecordSignal>();
        return;
    }
    // Raised before the playback starts: the completion handler clears only a flag that is already
    // up, so an end reported earlier would leave Playing stuck at true.
    _recordModel->Playing().SetValue(true);
    _controllerView->StartPlay(std::move(clip));
}

}  // namespace vexo::scene::record::presenter
