/*
 * Runs the greeting card form between its view and the shared GreetingCardModel. Input text is
 * written into the model, buttons ask it to record or play, and its reactive state comes back to
 * lock the controls and drive the time display. An upload takes the texts, picture and recording
 * from the model, then runs as a detached coroutine that reports through the static UploadPopup.
 */
#include "scenes/show/presenter/GreetingCardPresenter.h"

#include <exception>
#include <string>

#include "base/Log.h"
#include "cloud/service/GreetingCardHelper.h"
#include "engine/SceneObject.h"
#include "l10n/LocalizationManager.h"
#include "media/common/UploadPopup.h"
#include "media/helper/PopupHelper.h"
#include "rx-engine/AddTo.h"
#include "scenes/show/model/GreetingCardModel.h"
#include "scenes/show/signal/ShowSignals.h"
#include "scenes/show/view/GreetingCardView.h"

namespace vexo::scene::show::presenter {

using common::UploadPopup;
using model::GreetingCardModel;

GreetingCardPresenter::GreetingCardPresenter(std::shared_ptr<di::SignalBus> signal,
                                             std::shared_ptr<view::GreetingCardView> view,
                                             std::shared_ptr<GreetingCardModel> greetingCardModel)
    : PresenterBase(std::move(signal)),
      _view(std::move(view)),
      _greetingCardModel(std::move(greetingCardModel)) {}

// The UI language must match "Chinese (Traditional)" exactly; any other one, English included,
// yields Simplified.
std::string GreetingCardPresenter::UploadLanguage() {
    return l10n::LocalizationManager::Instance().CurrentLanguage() == "Chinese (Traditional)" ? Traditional
                                                                                              : Simplified;
}

void GreetingCardPresenter::Initialize() {
    SubscribeSignals();
    SubscribeModel();
    SubscribeButtons();
}

void GreetingCardPresenter::SubscribeSignals() {
    Disposables.Add(Signal->GetStream<signal::ShowRecordFirstPopupSignal>().Subscribe(
        [this](const signal::ShowRecordFirstPopupSignal&) { _view->ShowRecordFirstPopup(); }));
    Disposables.Add(Signal->GetStream<signal::OpenGreetingCardSignal>().Subscribe(
        [this](const signal::OpenGreetingCardSignal&) {
            _view->uiView->Show();
            _view->screenshotImage->SetSprite(_greetingCardModel->GetPictureSprite());
        }));
    Disposables.Add(Signal->GetStream<signal::CloseGreetingCardSignal>().Subscribe(
        [this](const signal::CloseGreetingCardSignal&) { _view->uiView->Hide(); }));
}

// While a recording or playback runs, the other controls are disabled and the button that belongs
// to it stays usable, because that button is also the one that stops it.
void GreetingCardPresenter::Lock(bool locked, ui::UIButton& activeButton) {
    auto& view = *_view;
    view.closeButton->SetInteractable(!locked);
    view.SetSelectableInteractable(!locked);
    // Must come after SetSelectableInteractable(false), which could otherwise leave the active
    // button disabled too.
    if (locked) activeButton.SetInteractable(true);
    view.SetLoopAnimation(activeButton.GetTransform(), locked);
}

void GreetingCardPresenter::SubscribeModel() {
    auto& model = *_greetingCardModel;
    Disposables.Add(model.Countdown().Subscribe([this](const int& seconds) {
        _view->timeText->SetText(std::to_string(seconds));
        // The countdown ends the recording: at 1 it goes on, at 0 StopRecord is called. A negative
        // value is treated like 0.
        if (seconds <= 0) _greetingCardModel->StopRecord();
    }));
    Disposables.Add(model.Recording().Subscribe([this](const bool& recording) {
        Lock(recording, *_view->recordButton);
        if (recording)
            _view->ShowTimeDisplay(false);
        else
            _view->HideTimeDisplay(false);
    }));
    Disposables.Add(
        model.Playing().Subscribe([this](const bool& playing) { Lock(playing, *_view->playButton); }));
    Disposables.Add(_view->fromInput->ObserveText().Subscribe(
        [this](const std::string& text) { _greetingCardModel->From().SetValue(text); }));
    Disposables.Add(_view->toInput->ObserveText().Subscribe(
        [this](const std::string& text) { _greetingCardModel->To().SetValue(text); }));
    Disposables.Add(_view->contentInput->ObserveText().Subscribe(
        [this](const std::string& text) { _greetingCardModel->Content().SetValue(text); }));
}

void GreetingCardPresenter::SubscribeButtons() {
    auto& view = *_view;
    Disposables.Add(view.uploadButton->OnButtonClick().Subscribe([this](rx::Unit) {
        helper::PopupHelper::ShowUploadPopup([this] { StartUpload(); }, nullptr, nullptr, nullptr);
    }));
    Disposables.Add(view.previewButton->OnButtonClick().Subscribe(
        [this](rx::Unit) { Signal->Fire(signal::ShowCardPreviewSignal{}); }));
    // A click while recording stops it; otherwise a popup comes first, a different one when a
    // recording already exists. Recording itself starts from the view's OnStartRecord.
    Disposables.Add(view.recordButton->OnButtonClick().Subscribe([this](rx::Unit) {
        auto& model = *_greetingCardModel;
        if (model.Recording().Value())
            model.StopRecord();
        else if (model.HadRecord())
            _view->ShowCoverRecordPopup();
        else
            _view->ShowReadyRecordPopup();
    }));
    Disposables.Add(view.playButton->OnButtonClick().Subscribe([this](rx::Unit) {
        auto& model = *_greetingCardModel;
        // The form plays with an empty type, the card preview with PreviewType, and each watches
        // its own flag: Playing here, ReviewRecordPlaying there.
        if (model.Playing().Value())
            model.StopPlayRecord({});
        else if (model.HadRecord())
            model.StartPlayRecord({});
        else
            _view->ShowRecordFirstPopup();
    }));
    Disposables.Add(view.closeButton->OnButtonClick().Subscribe([this](rx::Unit) {
        // The button discards the message and empties the inputs; the signal fired last then hides
        // the view through the handler in SubscribeSignals, which does nothing else.
        _greetingCardModel->ClearRecord();
        _view->fromInput->SetText({});
        _view->toInput->SetText({});
        _view->contentInput->SetText({});
        Signal->Fire(signal::CloseGreetingCardSignal{});
    }));
    Disposables.Add(view.OnStartRecord().Subscribe([this](rx::Unit) { _greetingCardModel->StartRecord(); }));
}

void GreetingCardPresenter::StartUpload() {
    UploadPopup::SetTitleToUpload();
    UploadPopup::SetMessageToProgress();
    UploadPopup::UpdateProgress(0);
    // The progress subscription is tied to the popup object rather than to Disposables, so it goes
    // with the popup and not with this presenter. Without a popup object it is skipped, and the
    // upload still runs.
    if (auto* popup = UploadPopup::GetInstanceGameObject()) {
        // Progress is a fraction, cut to whole percent: 0.755 shows as 75.
        rx::AddTo(helper::GreetingCardHelper::OnProgress().Subscribe(
                      [](float progress) { UploadPopup::UpdateProgress(static_cast<int>(progress * 100)); }),
                  *popup);
    }
    auto& model = *_greetingCardModel;
    Upload(model.To().Value(), model.From().Value(), model.Content().Value(), UploadLanguage(),
           model.GetPictureData(), model.GetRecordData())
        .Forget();
}

// Static and with parameters by value: the coroutine frame owns all its data, so a suspended
// upload needs neither the presenter nor the caller's arguments.
tasks::Task<void> GreetingCardPresenter::Upload(std::string to, std::string from, std::string content,
                                                std::string language, base::Bytes picture,
                                                std::optional<base::Bytes> record) {
    bool success = false;
    // A std::exception thrown while the upload is created or awaited ends as an ordinary failure,
    // so the popup gets its final title either way.
    try {
        auto upload =
            helper::GreetingCardHelper::Upload(std::move(to), std::move(from), std::move(content),
                                               std::move(language), std::move(picture), std::move(record));
        success = co_await upload;
    } catch (const std::exception& e) {
        base::Log::Warning(std::string("GreetingCardPresenter: the card upload failed: ") + e.what());
        success = false;
    }
    if (success)
        UploadPopup::SetTitleToSuccess();
    else
        UploadPopup::SetTitleToFailure();
    UploadPopup::SetMessageToContinue();
    // Hiding by click is enabled here only once the outcome is on the popup.
    UploadPopup::SetHideOnClickAnywhere();
}

}  // namespace vexo::scene::show::presenter
