/*
 * Binds the preview's view to the GreetingCardModel it shares with the card form. Texts and
 * playing states flow from the model to the view, while clicks on the music and record buttons
 * call the model and leave the animations to follow its state. The picture is fetched when the
 * preview opens.
 */
#include "scenes/show/presenter/CardPreviewPresenter.h"

#include <string>

#include "engine/SceneObject.h"
#include "scenes/show/model/GreetingCardModel.h"
#include "scenes/show/signal/ShowSignals.h"
#include "scenes/show/view/CardPreviewView.h"

namespace vexo::scene::show::presenter {

using model::GreetingCardModel;

CardPreviewPresenter::CardPreviewPresenter(std::shared_ptr<di::SignalBus> signal,
                                           std::shared_ptr<view::CardPreviewView> view,
                                           std::shared_ptr<GreetingCardModel> greetingCardModel)
    : PresenterBase(std::move(signal)),
      _view(std::move(view)),
      _greetingCardModel(std::move(greetingCardModel)) {}

void CardPreviewPresenter::Initialize() {
    auto& view = *_view;
    auto& model = *_greetingCardModel;
    Disposables.Add(Signal->GetStream<signal::ShowCardPreviewSignal>().Subscribe(
        [this](const signal::ShowCardPreviewSignal&) {
            _view->uiView->Show();
            // The sprite has no subscription of its own, so it is read from the model at each
            // opening.
            _view->screenshotImage->SetSprite(_greetingCardModel->GetPictureSprite());
        }));
    Disposables.Add(
        model.From().Subscribe([this](const std::string& text) { _view->fromText->SetText(text); }));
    Disposables.Add(model.To().Subscribe([this](const std::string& text) { _view->toText->SetText(text); }));
    Disposables.Add(
        model.Content().Subscribe([this](const std::string& text) { _view->contentText->SetText(text); }));
    // The loop animation follows the model's flag, not the click, so a change of the flag from
    // elsewhere also starts or stops it.
    Disposables.Add(model.ReviewMusicPlaying().Subscribe([this](const bool& playing) {
        _view->SetLoopAnimation(_view->musicButton->GetTransform(), playing);
    }));
    Disposables.Add(model.ReviewRecordPlaying().Subscribe([this](const bool& playing) {
        _view->SetLoopAnimation(_view->recordButton->GetTransform(), playing);
    }));
    Disposables.Add(view.musicButton->OnButtonClick().Subscribe([this](rx::Unit) {
        auto& m = *_greetingCardModel;
        if (m.ReviewMusicPlaying().Value())
            m.StopPlayMusic();
        else
            m.StartPlayMusic();
    }));
    // Three outcomes: a playing message is stopped, an existing one is played, and without one the
    // record-first popup is requested by signal, since it belongs to GreetingCardPresenter's view.
    Disposables.Add(view.recordButton->OnButtonClick().Subscribe([this](rx::Unit) {
        auto& m = *_greetingCardModel;
        if (m.ReviewRecordPlaying().Value())
            m.StopPlayRecord(GreetingCardModel::PreviewType);
        else if (m.HadRecord())
            m.StartPlayRecord(GreetingCardModel::PreviewType);
        else
            Signal->Fire(signal::ShowRecordFirstPopupSignal{});
    }));
    Disposables.Add(view.closeButton->OnButtonClick().Subscribe([this](rx::Unit) {
        // Both stops run without checking what is playing, before the view hides.
        _greetingCardModel->StopPlayMusic();
        _greetingCardModel->StopPlayRecord(GreetingCardModel::PreviewType);
        _view->uiView->Hide();
    }));
}

}  // namespace vexo::scene::show::presenter
