/*
 * Turns an opened page into a saved picture. The open signal fills the view with the page id, the
 * background and the matching models; a submit click reads that state back, merges the film with
 * the background, writes the file and fires the submit signal. A step that fails logs an error and
 * ends the chain there, without the signal. The view itself holds the state between the two
 * events, so a page must have been opened before a submit can succeed.
 */
#include "scenes/cloud/presenter/CapturePresenter.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/RenderTexture.h"
#include "media/helper/FileHelper.h"
#include "media/helper/ScreenshotHelper.h"
#include "render/WorldRenderer.h"
#include "scenes/cloud/PageId.h"
#include "scenes/cloud/signal/CloudSignals.h"
#include "scenes/cloud/view/CaptureView.h"

namespace vexo::scene::cloud::presenter {
namespace {

// What `texture` shows, read whole into a new ARGB32 texture of its size without mipmaps: a
// render texture as this frame's drawing of it, a picture as its pixels.
std::shared_ptr<engine::Texture2D> ReadWhole(const engine::Texture& texture) {
    auto out =
        engine::Texture2D::Create(texture.Width(), texture.Height(), engine::TextureFormat::ARGB32, false);
    // ReadPixels takes a render texture that is not const, hence the cast. The rectangle covers
    // the full width and height, and the copy has the same size.
    if (auto* rendered = dynamic_cast<const engine::RenderTexture*>(&texture)) {
        render::WorldRenderer::Of(engine::Engine::Current())
            .ReadPixels(const_cast<engine::RenderTexture&>(*rendered), *out,
                        {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())}, 0,
                        0);
    } else if (auto* picture = dynamic_cast<const engine::Texture2D*>(&texture)) {
        out->SetPixels32(picture->GetPixels32());
    }
    out->Apply(false);
    return out;
}

}  // namespace

CapturePresenter::CapturePresenter(std::shared_ptr<di::SignalBus> signal,
                                   std::shared_ptr<view::CaptureView> captureView)
    : PresenterBase(std::move(signal)), _captureView(std::move(captureView)) {}

void CapturePresenter::Initialize() {
    Disposables.Add(
        Signal->GetStream<signal::OpenCaptureSignal>().Subscribe([this](const signal::OpenCaptureSignal& s) {
            _captureView->currentId = s.Id;
            _captureView->backgroundImage->SetSprite(s.Background);
            _captureView->ToggleModel(s.Id);
        }));
    Disposables.Add(_captureView->submitButton->OnClickAction().Subscribe([this](rx::Unit) { Submit(); }));
    Disposables.Add(_captureView->cancelButton->OnClickAction().Subscribe(
        [this](rx::Unit) { Signal->Fire<signal::CancelCaptureSignal>(); }));
}

std::shared_ptr<engine::Texture2D> CapturePresenter::MakePicture() const {
    const auto& sprite = _captureView->backgroundImage->Sprite();
    const auto background = sprite && sprite->IsAlive() ? sprite->Texture() : nullptr;
    const auto& film = _captureView->rawImage->Texture();
    // Being non-null is not enough: a shared pointer can outlast the engine object behind it, so
    // both textures are also asked whether they are still alive.
    if (!background || !background->IsAlive() || !film || !film->IsAlive()) {
        base::Log::Error(
            fmt::format("CaptureView: page {0} has no background or no film to make its picture from",
                        _captureView->currentId));
        return nullptr;
    }
    const auto models = ReadWhole(*film);
    std::shared_ptr<engine::Texture2D> picture;
    try {
        picture = helper::ScreenshotHelper::MergeTextures(*background, *models);
    } catch (const std::exception& e) {
        base::Log::Error(fmt::format("CaptureView: the picture of page {0} could not be made: {1}",
                                     _captureView->currentId, e.what()));
    }
    // The copy of the film is only needed for the merge. It is destroyed after the catch so that
    // it goes in both cases, whether the merge gave a picture or threw and left it null.
    engine::DestroyAsset(*models);
    return picture;
}

void CapturePresenter::Submit() {
    const std::string id = _captureView->currentId;
    // The file is saved under a number, so the id is checked before any texture is made: "12" goes
    // on as 12, while "12a" or an empty id stops here.
    const auto page = PageNumberOf(id);
    if (!page) {
        base::Log::Error(fmt::format("CaptureView: \"{0}\" is not a page number", id));
        return;
    }
    auto picture = MakePicture();
    if (!picture) return;
    try {
        helper::FileHelper::SavePicture(*page, *picture);
    } catch (const std::exception& e) {
        // The form keeps the page as it was, so it never shows a picture that was not saved.
        base::Log::Error(e.what());
        // The signal has not been fired yet, so nobody else holds this picture and it is released
        // here.
        engine::DestroyAsset(*picture);
        return;
    }
    // Fired only once the file is written. The upload presenter takes the picture into the page
    // model and its row, and the scene presenter returns to the form, so the picture must not be
    // destroyed here.
    Signal->Fire(signal::SubmitCaptureSignal{id, std::move(picture)});
}

void CapturePresenter::Show(bool instantAction) {
    _captureView->uiView->Show(instantAction);
}

void CapturePresenter::Hide(bool instantAction) {
    _captureView->uiView->Hide(instantAction);
}

}  // namespace vexo::scene::cloud::presenter
