/*
 * Holds one picture at a time and lets the user decline it, save it to the gallery or turn it into
 * a greeting card. Each answer hides the view and passes the texture to DestroyLater, which keeps
 * it in _dying until a timer destroys it. The answer then goes out as CancelPictureSignal,
 * SavePictureSignal or OpenGreetingCardSignal. Saving is asynchronous: _saving blocks further
 * answers until Saved runs, and _alive stops a late callback after Dispose.
 */
#include "scenes/show/presenter/PicturePreviewPresenter.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/DateTime.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "l10n/Localize.h"
#include "media/extension/TextureExtension.h"
#include "media/helper/PopupHelper.h"
#include "media/helper/ScreenshotHelper.h"
#include "os/Gallery.h"
#include "rx-engine/Timers.h"
#include "scenes/show/model/GreetingCardModel.h"
#include "scenes/show/signal/ShowSignals.h"
#include "scenes/show/view/PicturePreviewView.h"

namespace vexo::scene::show::presenter {

namespace {

constexpr float kToastSeconds = 2.0f;

void SetToastMessage(ui::UIPopup& popup, const std::string& term) {
    const auto& labels = popup.Labels();
    if (labels.empty() || !labels.front()) return;
    if (auto* localize = labels.front()->GetComponent<l10n::Localize>()) localize->SetTerm(term);
}

}  // namespace

PicturePreviewPresenter::PicturePreviewPresenter(std::shared_ptr<di::SignalBus> signal,
                                                 std::shared_ptr<view::PicturePreviewView> view,
                                                 std::shared_ptr<model::GreetingCardModel> greetingCardModel)
    : PresenterBase(std::move(signal)),
      _view(std::move(view)),
      _greetingCardModel(std::move(greetingCardModel)) {}

std::string PicturePreviewPresenter::GalleryFileName() {
    return "pic-" + base::DateTime::Now().ToString("yyyy-MM-dd-HH-mm-ss");
}

void PicturePreviewPresenter::Initialize() {
    Disposables.Add(Signal->GetStream<signal::OpenPicturePreviewSignal>().Subscribe(
        [this](const signal::OpenPicturePreviewSignal& s) { Open(s.Presenter, s.Picture); }));
    Disposables.Add(_view->noButton->OnButtonClick().Subscribe([this](rx::Unit) { AnswerNo(); }));
    Disposables.Add(_view->yesButton->OnButtonClick().Subscribe([this](rx::Unit) { AnswerYes(); }));
    Disposables.Add(_view->cardButton->OnButtonClick().Subscribe([this](rx::Unit) { AnswerCard(); }));
}

// Opening the picture that is already held keeps it; without that comparison it would be scheduled
// for destruction while on show.
void PicturePreviewPresenter::Open(const core::PresenterBase* presenter,
                                   std::shared_ptr<engine::Texture2D> picture) {
    // A picture left unanswered gives way to the new one.
    if (_picture && _picture != picture) DestroyLater(std::move(_picture));
    _presenter = presenter;
    _picture = std::move(picture);
    // A missing, dead or zero-width picture sets no new sprite, yet the view is still shown.
    if (_picture && _picture->IsAlive() && _picture->Width() > 0)
        _view->pictureImage->SetSprite(extension::TextureExtension::ToSprite(_picture));
    _view->uiView->Show();
}

void PicturePreviewPresenter::AnswerNo() {
    // _picture is empty once answered, because the move into DestroyLater clears it, so a second
    // click does nothing.
    if (_saving || !_picture) return;
    _view->uiView->Hide();
    DestroyLater(std::move(_picture));
    CleanUp();
    // Names the presenter that opened the preview, so that only that one resumes.
    Signal->Fire(signal::CancelPictureSignal{_presenter});
}

void PicturePreviewPresenter::AnswerYes() {
    if (_saving || !_picture) return;
    // Set before the call, so that it is in place even if the callback runs at once; Saved clears
    // it.
    _saving = true;
    Signal->Fire(signal::ClearEscapeContainerSignal{});
    const std::string album = engine::Engine::Current().App().ProductName();
    std::weak_ptr<bool> alive = _alive;
    os::Gallery::SaveImageToGallery(*_picture, album, GalleryFileName(),
                                    [this, alive](bool success, const std::string& path) {
                                        const auto token = alive.lock();
                                        if (token && *token) Saved(success, path);
                                    });
}

// A failed save takes the same path: only the toast's text and the log differ, and the picture is
// given up either way.
void PicturePreviewPresenter::Saved(bool success, const std::string& path) {
    _saving = false;
    base::Log::Info(
        fmt::format("SaveImageToGallery => success: {0}, path: {1}", success ? "True" : "False", path));
    auto toast = helper::PopupHelper::ShowToastPopup(kToastSeconds);
    if (!success) base::Log::Warning("PicturePreviewPresenter: the gallery did not keep the picture");
    if (auto* popup = toast.Get()) SetToastMessage(*popup, success ? SavedTerm : SaveFailedTerm);
    DestroyLater(std::move(_picture));
    _view->uiView->Hide();
    _presenter = nullptr;
    CleanUp();
    Signal->Fire(signal::SavePictureSignal{});
}

void PicturePreviewPresenter::AnswerCard() {
    if (_saving || !_picture) return;
    Signal->Fire(signal::ClearEscapeContainerSignal{});
    std::shared_ptr<engine::Texture2D> card;
    // A dead or zero-width picture leaves card null, and the model is then given no picture.
    if (_picture->IsAlive() && _picture->Width() > 0)
        card = helper::ScreenshotHelper::ResampleAndCrop(*_picture, CardWidth, CardHeight);
    _greetingCardModel->SetPicture(std::move(card));
    _view->uiView->Hide();
    DestroyLater(std::move(_picture));
    Signal->Fire(signal::OpenGreetingCardSignal{});
}

// _dying keeps the texture alive until the timer fires. The timer holds it weakly, so emptying
// _dying in Dispose is not held up by a pending timer.
void PicturePreviewPresenter::DestroyLater(std::shared_ptr<engine::Texture2D> picture) {
    if (!picture) return;
    std::weak_ptr<engine::Texture2D> weak = picture;
    _dying.push_back(std::move(picture));
    _destroyTimers.Add(rx::Timer(PictureLifeSeconds).Subscribe([this, weak](long) {
        if (auto dying = weak.lock()) Destroy(dying);
    }));
}

void PicturePreviewPresenter::Destroy(const std::shared_ptr<engine::Texture2D>& picture) {
    if (auto* image = _view->pictureImage.Get()) {
        // The image may still show this texture, so its sprite is cleared before the texture goes,
        // but not if a newer picture has taken its place.
        const auto& sprite = image->Sprite();
        if (sprite && sprite->Texture() == picture) image->SetSprite(nullptr);
    }
    engine::DestroyAsset(picture);
    // The caller's own shared_ptr keeps the argument valid while its entry is erased.
    std::erase(_dying, picture);
}

void PicturePreviewPresenter::CleanUp() {
    engine::Resources::UnloadUnusedAssets();
    engine::Resources::Collect();
}

void PicturePreviewPresenter::Dispose() {
    *_alive = false;
    // Timers stop before the pictures are destroyed, so no pending one destroys a picture a second
    // time.
    _destroyTimers.Dispose();
    for (const auto& picture : _dying) engine::DestroyAsset(picture);
    _dying.clear();
    if (_picture) engine::DestroyAsset(_picture);
    _picture.reset();
    PresenterBase::Dispose();
}

}  // namespace vexo::scene::show::presenter
