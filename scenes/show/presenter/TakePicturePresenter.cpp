/*
 * Runs the take-picture step: an opening signal shows its view, no closes the step, and yes
 * captures the screen and passes the picture to the preview. The capture reports back later, so a
 * shared token tells the callback whether the presenter is still in use.
 */
#include "scenes/show/presenter/TakePicturePresenter.h"

#include "media/helper/ScreenshotHelper.h"
#include "scenes/show/model/GreetingCardModel.h"
#include "scenes/show/signal/ShowSignals.h"
#include "scenes/show/view/TakePictureView.h"

namespace vexo::scene::show::presenter {

TakePicturePresenter::TakePicturePresenter(std::shared_ptr<di::SignalBus> signal,
                                           std::shared_ptr<view::TakePictureView> view,
                                           std::shared_ptr<model::GreetingCardModel> greetingCardModel)
    : PresenterBase(std::move(signal)),
      _view(std::move(view)),
      _greetingCardModel(std::move(greetingCardModel)) {}

void TakePicturePresenter::Initialize() {
    Disposables.Add(Signal->GetStream<signal::OpenTakePictureSignal>().Subscribe(
        [this](const signal::OpenTakePictureSignal&) { _view->uiView->Show(); }));
    Disposables.Add(Signal->GetStream<signal::CancelPictureSignal>().Subscribe(
        [this](const signal::CancelPictureSignal& s) {
            // The preview signal carried this presenter's address, and a cancel brings one back; a
            // picture taken by another presenter must not reopen this view.
            if (s.Presenter == this) _view->uiView->Show();
        }));
    Disposables.Add(_view->noButton->OnButtonClick().Subscribe([this](rx::Unit) {
        _view->uiView->Hide();
        Signal->Fire(signal::CloseTakePictureSignal{});
    }));
    Disposables.Add(_view->yesButton->OnButtonClick().Subscribe([this](rx::Unit) { TakePicture(); }));
}

void TakePicturePresenter::TakePicture() {
    // Hidden at once, so that the step's own buttons are not in the picture.
    _view->uiView->Hide(true);
    std::weak_ptr<bool> alive = _alive;
    helper::ScreenshotHelper::TakeScreenshot([this, alive](std::shared_ptr<engine::Texture2D> picture) {
        const auto token = alive.lock();
        // The token is gone if the presenter was destroyed, and false if it was disposed but still
        // exists; this is not touched in either case.
        if (!token || !*token) {
            // The scene closed before the capture: nobody will show it.
            engine::DestroyAsset(picture);
            return;
        }
        // The picture's ownership moves into the signal, and no reference stays here.
        Signal->Fire(signal::OpenPicturePreviewSignal{this, std::move(picture)});
    });
}

void TakePicturePresenter::Dispose() {
    *_alive = false;
    PresenterBase::Dispose();
}

}  // namespace vexo::scene::show::presenter
