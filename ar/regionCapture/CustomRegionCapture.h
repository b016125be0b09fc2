#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "ar/regionCapture/CustomRenderTextureCamera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/Disposable.h"
#include "tracking/ArEngine.h"

namespace engine {
class Camera;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine
namespace tracking {
class ImageTarget;
}

namespace vexo::ar::regionCapture {

// The capture plane: a flat mesh laid over the tracked target and drawn with the camera video's
// own material, its texture coordinates recomputed every 0.01 s so that each vertex samples the
// video where the AR camera sees it. The orthographic camera below it (CustomRenderTextureCamera)
// then sees the target flattened. Every 0.1 s it works out how far the video overflows the screen
// and, when asked, whether the plane leaves the camera image.
class CustomRegionCapture : public engine::Component {
public:
    using TextureCallback = CustomRenderTextureCamera::TextureCallback;

    explicit CustomRegionCapture(engine::SceneObject& owner) : Component(owner) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The turn about its y axis (degrees) of the plane of a portrait target: its x axis then runs
    // along the target's +z (its height), its z axis along the target's -x.
    static constexpr float PortraitTurnDegrees = -90;

    // Keeps the target and sizes the plane to it, its long side along the plane's x axis. A
    // portrait target (taller than wide; the engine lays its height along its z axis) also turns
    // the plane by PortraitTurnDegrees, so that the long side lies along the target's height: the
    // capture holds the whole target turned a quarter, its bottom edge at the capture's left and
    // its left edge at the top, with the long side's 1024 pixels as for any target.
    void SetImageTarget(tracking::ImageTarget* target);
    // Captures at the end of the frame, writes the JPEG to `path` and hands the texture on.
    // Throws std::logic_error when the plane was never initialised.
    void SaveTexture(std::filesystem::path path, TextureCallback callback);
    // Captures at the end of the frame without saving. Throws as SaveTexture does.
    void GetTexture(TextureCallback callback);

    bool Initialized() const { return _initialized; }
    glm::vec2 OverflowCorrection() const { return {_kx, _ky}; }
    bool PlaneIsOutOfBounds() const { return _planeIsOutOfBounds; }

    // Set by the scene assembly: the camera whose image is the video and its video-background plane (when
    // unset, those of the AR camera component); the flips; the out-of-bounds check and its events.
    engine::Camera* arCamera = nullptr;
    engine::Transform* backgroundPlane = nullptr;
    bool flipX = false;
    bool flipY = true;
    bool checkOutOfBounds = false;
    std::function<void()> outOfBounds;
    std::function<void()> returnInBounds;

private:
    friend struct RegionRoutines;

    void Initialize();
    void FindBackgroundPlane();
    void StartCapture();
    void CheckState();
    void UpdateCoordinates();
    // Ends the timed routines (the running search and both repeats).
    void StopRoutines();

    bool _planeIsOutOfBounds = false;
    bool _outOfBoundsState = false;
    CustomRenderTextureCamera* _renderTextureCamera = nullptr;
    engine::MeshRenderer* _regionRenderer = nullptr;
    std::shared_ptr<engine::Mesh> _regionMesh;
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec2> _uvs;
    std::vector<glm::vec2> _uvsTmp;
    float _kx = 1;
    float _ky = 1;
    engine::Ref<tracking::ImageTarget> _imageTarget;
    engine::MeshFilter* _backgroundPlaneFilter = nullptr;
    engine::MeshRenderer* _backgroundPlaneRenderer = nullptr;
    bool _initialized = false;

    tracking::ArEngine::HandlerId _initializedHandler = 0;
    tracking::ArEngine::HandlerId _startedHandler = 0;
    rx::CompositeDisposable _cameraEvents;
    rx::CompositeDisposable _routines;
    // Raised when the routines stop, so that a search posted before then does not go on.
    std::uint64_t _routineGeneration = 0;
};

}  // namespace vexo::ar::regionCapture
