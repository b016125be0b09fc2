/*
 * Drives the cake editor's views and sends effects as ShowCakeEffectSignal, which
 * CakeEffectPresenter applies. A photo leaves this presenter with OpenPicturePreviewSignal; if it
 * is declined, a CancelPictureSignal carrying this presenter's pointer brings the editor back. The
 * _alive token ties the asynchronous screenshot to the presenter's lifetime.
 */
#include "scenes/show/presenter/CakeEditorPresenter.h"

#include "engine/Texture2D.h"
#include "media/helper/ScreenshotHelper.h"
#include "scenes/show/signal/ShowSignals.h"
#include "scenes/show/view/CakeEditorView.h"

namespace vexo::scene::show::presenter {

using Effect = signal::ShowCakeEffectSignal;
using EffectType = signal::ShowCakeEffectSignal::EffectTYpe;

CakeEditorPresenter::CakeEditorPresenter(std::shared_ptr<di::SignalBus> signal,
                                         std::shared_ptr<view::CakeEditorView> view)
    : PresenterBase(std::move(signal)), _view(std::move(view)) {}

CakeEditorPresenter::~CakeEditorPresenter() {
    *_alive = false;
}

void CakeEditorPresenter::Initialize() {
    Disposables.Add(Signal->GetStream<signal::OpenCakeEditorSignal>().Subscribe(
        [this](const signal::OpenCakeEditorSignal&) { Open(); }));
    Disposables.Add(Signal->GetStream<signal::CancelPictureSignal>().Subscribe(
        [this](const signal::CancelPictureSignal& s) {
            // The cancel signal is not addressed to one receiver, so the pointer tells whether the
            // declined picture came from here.
            if (s.Presenter == this) BackFromPhoto();
        }));
    Disposables.Add(
        _view->OnMainButtonClicked().Subscribe([this](const std::string& code) { OnCode(code); }));
    Disposables.Add(_view->closeButton->OnButtonClick().Subscribe([this](rx::Unit) { Close(); }));
}

// The token falls first, so a screenshot that arrives from here on is dropped.
void CakeEditorPresenter::Dispose() {
    *_alive = false;
    PresenterBase::Dispose();
}

void CakeEditorPresenter::Open() {
    _view->uiView->Show();
    _view->effectView->Show();
    _view->ResetAll();
    _view->candle->SetActive(true);
    // None makes CakeEffectPresenter reset the effect view, so an editing session does not start
    // with the effects of the last one.
    Signal->Fire(Effect{EffectType::None, 0});
}

// Unlike Open, this resets nothing, and the candle is switched off rather than on.
void CakeEditorPresenter::BackFromPhoto() {
    _view->uiView->Show();
    _view->effectView->Show();
    _view->candle->SetActive(false);
}

// In the two-digit codes the first digit picks the effect and the second its index: "11" sends
// Balloon with index 1.
void CakeEditorPresenter::OnCode(const std::string& code) {
    if (code == "00") {
        Signal->Fire(Effect{EffectType::Flag, 0});
    } else if (code == "01") {
        Signal->Fire(Effect{EffectType::Flag, 1});
    } else if (code == "10") {
        Signal->Fire(Effect{EffectType::Balloon, 0});
    } else if (code == "11") {
        Signal->Fire(Effect{EffectType::Balloon, 1});
    } else if (code == "2") {
        Signal->Fire(Effect{EffectType::Ribbon, 0});
    } else if (code == "3") {
        Signal->Fire(Effect{EffectType::PullGun, 0});
    } else if (code == "4") {
        Signal->Fire(Effect{EffectType::Music, 0});
    } else if (code == "5") {
        TakePhoto();
    }
    // Any other code (the flags' and balloons' own buttons among them) only fans out a group.
}

void CakeEditorPresenter::TakePhoto() {
    // The buttons stay out of the picture; the effects are in it.
    _view->uiView->Hide(true);
    std::weak_ptr<bool> alive = _alive;
    helper::ScreenshotHelper::TakeScreenshot([this, alive](std::shared_ptr<engine::Texture2D> picture) {
        const auto token = alive.lock();
        // An expired token means the presenter is destroyed, a false one that it was disposed. The
        // picture is then handed to nobody, so it is destroyed here.
        if (!token || !*token) {
            if (picture) engine::DestroyAsset(*picture);
            return;
        }
        Signal->Fire(Effect{EffectType::Music, 1});
        _view->effectView->Hide();
        Signal->Fire(signal::OpenPicturePreviewSignal{this, std::move(picture)});
    });
}

void CakeEditorPresenter::Close() {
    _view->ResetAll();
    _view->uiView->Hide();
    _view->effectView->Hide();
    // Only the music is stopped by signal; the other effects wait for the None of the next Open.
    Signal->Fire(Effect{EffectType::Music, 1});
    Signal->Fire<signal::CloseCakeEditorSignal>();
}

}  // namespace vexo::scene::show::presenter
