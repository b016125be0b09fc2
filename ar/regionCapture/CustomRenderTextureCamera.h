#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"

namespace engine {
class Camera;
}
namespace tracking {
class ImageTarget;
}

namespace vexo::ar::regionCapture {

// The orthographic camera below the capture plane (a direct child of it): it sees only the
// plane's layer and renders the plane, the printed target flattened, into a render texture
// `textureResolution` pixels on its long side, with the plane's aspect. A capture reads that
// texture back into an RGB texture at the end of the frame; a save writes it as a JPEG too.
class CustomRenderTextureCamera : public engine::Component {
public:
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    explicit CustomRenderTextureCamera(engine::SceneObject& owner) : Component(owner) {}

    void Awake() override;
    void Start() override;

    // Keeps the target and frames it: the orthographic size is half its shorter side.
    void SetImageTarget(tracking::ImageTarget* target);
    // At the end of the frame: the render texture read into a new RGB24 texture without mipmaps
    // (applied), handed to `callback` (when set), whose texture it then is.
    void GetTexture(TextureCallback callback);
    // The same, first writing the texture's JPEG (quality 75) to `path`, replacing what is there.
    // When the file cannot be written the capture ends with an error line and `callback` is not
    // called.
    void SaveTexture(std::filesystem::path path, TextureCallback callback);
    // At the end of the frame: lets go of the render texture and makes a new one from the plane's
    // current size.
    void RecalculateTextureSize();

    const std::shared_ptr<engine::RenderTexture>& OutputTexture() const { return _cameraOutputTexture; }
    int TextureWidth() const { return _textureResolutionX; }
    int TextureHeight() const { return _textureResolutionY; }

    // Pixels of the render texture's long side.
    int textureResolution = 1024;

private:
    // The render texture from the plane's size; the camera's target, on the plane's layer only.
    void BuildTexture();
    void ReleaseTexture();
    // The capture itself, at the end of the frame.
    std::shared_ptr<engine::Texture2D> ReadBack() const;

    int _textureResolutionX = 0;
    int _textureResolutionY = 0;
    engine::Camera* _renderTextureCamera = nullptr;
    std::shared_ptr<engine::RenderTexture> _cameraOutputTexture;
    engine::Ref<tracking::ImageTarget> _imageTarget;

    friend struct CaptureRoutine;
};

}  // namespace vexo::ar::regionCapture
