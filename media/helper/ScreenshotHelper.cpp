/*
 * Produces new textures from the screen or from other textures and calls Apply on each before
 * handing it over. A capture has two steps: a draw is requested at once, then a detached coroutine
 * waits for the end of the frame, reads the screen and calls back. Merging and resampling are
 * synchronous: TextureMerge or TextureResample writes straight into the raw pixels of a result
 * created beforehand.
 */
#include "media/helper/ScreenshotHelper.h"

#include <stdexcept>
#include <utility>

#include "engine/Engine.h"
#include "media/helper/CenterCrop.h"
#include "media/helper/TextureMerge.h"
#include "media/helper/TextureResample.h"
#include "render/Screen.h"
#include "tasks/Tasks.h"

namespace vexo::helper {
namespace {

using Callback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

// The callback is taken by value because the coroutine outlives the call that starts it; a
// reference would dangle after the wait.
tasks::Task<void> CaptureAtEndOfFrame(Callback callback) {
    auto endOfFrame = tasks::EndOfFrame();
    co_await endOfFrame;
    engine::Engine& engine = engine::Engine::Current();
    // The size is read after the wait, so it fits the screen being captured even if it changed
    // earlier in the frame.
    const int width = engine.GetScreen().Width();
    const int height = engine.GetScreen().Height();
    auto texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, false);
    render::Screen::Of(engine).ReadPixels(
        *texture, {0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    texture->Apply();
    callback(std::move(texture));
}

}  // namespace

void ScreenshotHelper::TakeScreenshot(std::function<void(std::shared_ptr<engine::Texture2D>)> callback) {
    // The screen is drawn in this frame's render phase, before the end-of-frame wait resumes.
    render::Screen::Of(engine::Engine::Current()).RequestDraw();
    CaptureAtEndOfFrame(std::move(callback)).Forget();
}

std::shared_ptr<engine::Texture2D> ScreenshotHelper::MergeTextures(const engine::Texture2D& background,
                                                                   const engine::Texture2D& overlay) {
    // Every pixel of the result is written.
    auto result = engine::Texture2D::CreateForOverwrite(background.Width(), background.Height());
    // Run writes four bytes for each background pixel, so the result needs the background's size:
    // 100 × 50 pixels fill 20,000 bytes.
    TextureMerge::Run(background, overlay, result->RawData().data());
    result->Apply();
    return result;
}

std::shared_ptr<engine::Texture2D> ScreenshotHelper::ResampleAndCrop(const engine::Texture2D& source,
                                                                     int targetWidth, int targetHeight) {
    // Both sizes are checked before the crop is worked out, so bad input throws before a result
    // texture exists.
    if (source.Width() <= 0 || source.Height() <= 0)
        throw std::invalid_argument("ResampleAndCrop needs a source with pixels");
    if (targetWidth <= 0 || targetHeight <= 0)
        throw std::invalid_argument("ResampleAndCrop needs a positive target size");
    // For a 1920 × 1080 source and a 500 × 500 target, the part kept is 1080 × 1080 starting at
    // column 420, as (1920 − 1080) ÷ 2 = 420.
    const CenterCrop crop(source.Width(), source.Height(), targetWidth, targetHeight);
    auto result = engine::Texture2D::CreateForOverwrite(targetWidth, targetHeight);
    TextureResample::Run(source, crop, targetWidth, result->RawData().data());
    result->Apply(true);
    return result;
}

}  // namespace vexo::helper
