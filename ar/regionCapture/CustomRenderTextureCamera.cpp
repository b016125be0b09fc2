/*
 * Renders the capture plane into a texture of its own and copies that into a new picture on
 * request. Building and capturing both wait for the end of the frame in coroutines, which test
 * afterwards that the component still exists. Start builds the render texture from the parent
 * plane's scale, and a capture needs it to be there already. A later change of that scale takes
 * effect only through RecalculateTextureSize.
 */
#include "ar/regionCapture/CustomRenderTextureCamera.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "base/Files.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/LayerMask.h"
#include "engine/SceneObject.h"
#include "render/WorldRenderer.h"
#include "tasks/Tasks.h"
#include "tracking/ImageTarget.h"

namespace vexo::ar::regionCapture {

// The timed routines of the camera, as free coroutines holding a reference that tests as gone
// once the component is destroyed.
struct CaptureRoutine {
    static tasks::Task<void> Capture(engine::Ref<CustomRenderTextureCamera> camera,
                                     std::optional<std::filesystem::path> path,
                                     CustomRenderTextureCamera::TextureCallback callback) {
        auto endOfFrame = tasks::EndOfFrame();
        co_await endOfFrame;
        // The component may have been destroyed during the wait, so the reference is resolved only
        // now. In that case the routine ends without calling the callback.
        auto* self = camera.Get();
        if (!self) co_return;
        auto texture = self->ReadBack();
        if (path) {
            const base::Bytes jpeg = texture->EncodeToJPG(75);
            // A failed encoding or write throws before the callback, so a callback from a saving
            // capture means the file has been written.
            if (jpeg.empty() || !base::Files::WriteAllBytesAtomic(*path, jpeg))
                throw std::runtime_error("could not write the captured texture to " + path->string());
        }
        if (callback) callback(std::move(texture));
    }

    static tasks::Task<void> Rebuild(engine::Ref<CustomRenderTextureCamera> camera, bool release) {
        auto endOfFrame = tasks::EndOfFrame();
        co_await endOfFrame;
        auto* self = camera.Get();
        if (!self) co_return;
        // Start passes false, as nothing has been built yet; a recalculation passes true so that
        // the old texture is released before its replacement is made.
        if (release) self->ReleaseTexture();
        self->BuildTexture();
    }
};

void CustomRenderTextureCamera::Awake() {
    _renderTextureCamera = GameObject().GetComponent<engine::Camera>();
}

void CustomRenderTextureCamera::Start() {
    CaptureRoutine::Rebuild(engine::Ref<CustomRenderTextureCamera>(*this), false).Forget();
}

void CustomRenderTextureCamera::RecalculateTextureSize() {
    CaptureRoutine::Rebuild(engine::Ref<CustomRenderTextureCamera>(*this), true).Forget();
}

void CustomRenderTextureCamera::BuildTexture() {
    engine::SceneObject* plane = GameObject().Parent();
    if (!plane) throw std::logic_error("the render-texture camera must be a child of the capture plane");
    if (!_renderTextureCamera) throw std::logic_error("the render-texture camera's object has no camera");
    // The size comes from the parent's local scale at this moment, so the plane must already be
    // fitted to its target.
    const glm::vec3 s = plane->GetTransform().LocalScale();
    const auto r = static_cast<float>(textureResolution);
    // Single precision, truncated: a plane of 0.028 by 0.02 gives 1024 by 731.
    const float shortSide = s.x >= s.z ? s.z * r / s.x : s.x * r / s.z;
    // A plane too small or too thin (or not finite) makes no texture: a data error of its target.
    if (!(shortSide >= 1 && shortSide <= r))
        throw std::invalid_argument(fmt::format("the capture plane of {} by {} makes no texture", s.x, s.z));
    // The check above is a negated condition because NaN fails every comparison, and so it is
    // refused before the cast to int. The longer side gets the full resolution: 0.02 by 0.028
    // gives 731 by 1024.
    if (s.x >= s.z) {
        _textureResolutionX = textureResolution;
        _textureResolutionY = static_cast<int>(shortSide);
    } else {
        _textureResolutionX = static_cast<int>(shortSide);
        _textureResolutionY = textureResolution;
    }
    _cameraOutputTexture = engine::RenderTexture::Create(_textureResolutionX, _textureResolutionY, 0);
    _cameraOutputTexture->SetName(GameObject().Name());
    _renderTextureCamera->SetTargetTexture(_cameraOutputTexture);
    // Camera and plane share one layer and the mask holds only that layer, so objects on other
    // layers stay out of the capture.
    const int layer = plane->Layer();
    GameObject().SetLayer(layer);
    _renderTextureCamera->SetCullingMask(engine::LayerMask::Bit(layer));
}

void CustomRenderTextureCamera::ReleaseTexture() {
    // The camera lets go of the texture before it is released, so it is never left with a released
    // target. The null tests allow a call when nothing has been built.
    if (_renderTextureCamera) _renderTextureCamera->SetTargetTexture(nullptr);
    if (_cameraOutputTexture) _cameraOutputTexture->Release();
    _cameraOutputTexture.reset();
}

void CustomRenderTextureCamera::SetImageTarget(tracking::ImageTarget* target) {
    if (!target) throw std::invalid_argument("the capture needs an image target");
    if (!_renderTextureCamera) throw std::logic_error("the render-texture camera's object has no camera");
    _imageTarget = target;
    const glm::vec2 size = target->Size();
    // The orthographic size is half the height of the view, here half the target's short side:
    // 0.28 by 0.2 and 0.2 by 0.28 both give 0.1. One rule serves both shapes because the plane's
    // long side lies along its x axis either way.
    _renderTextureCamera->SetOrthographicSize(size.x >= size.y ? size.y * 0.5f : size.x * 0.5f);
}

std::shared_ptr<engine::Texture2D> CustomRenderTextureCamera::ReadBack() const {
    if (!_cameraOutputTexture)
        throw std::logic_error(
            "the render-texture camera has no render texture yet (it makes it when it starts)");
    // Each call creates a new texture, so a picture already handed to a callback is not
    // overwritten by the next capture. Its size matches the render texture because BuildTexture
    // sets both from the same fields.
    auto texture = engine::Texture2D::Create(_textureResolutionX, _textureResolutionY,
                                             engine::TextureFormat::RGB24, false);
    render::WorldRenderer::Of(engine::Engine::Current())
        .ReadPixels(*_cameraOutputTexture, *texture,
                    {0, 0, static_cast<float>(_textureResolutionX), static_cast<float>(_textureResolutionY)},
                    0, 0);
    // ReadPixels fills the texture's pixel data, and Apply makes the change take effect for
    // drawing.
    texture->Apply();
    return texture;
}

void CustomRenderTextureCamera::GetTexture(TextureCallback callback) {
    // Without a path the routine skips encoding and writing. The call returns at once, and the
    // callback follows at the end of the frame.
    CaptureRoutine::Capture(engine::Ref<CustomRenderTextureCamera>(*this), std::nullopt, std::move(callback))
        .Forget();
}

void CustomRenderTextureCamera::SaveTexture(std::filesystem::path path, TextureCallback callback) {
    CaptureRoutine::Capture(engine::Ref<CustomRenderTextureCamera>(*this), std::move(path),
                            std::move(callback))
        .Forget();
}

}  // namespace vexo::ar::regionCapture
