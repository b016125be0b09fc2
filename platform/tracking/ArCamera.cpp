/*
 * Sets up a perspective camera and a background plane, and keeps both matched to the screen. Awake
 * creates the camera settings and the mesh, which Fit then writes to, so Awake has to come first.
 * LateUpdate calls Fit again to catch screen changes. Enabling, disabling and destruction go to
 * the AR engine first and then to this component's subscribers, while pauses go to the engine
 * alone.
 */
#include "tracking/ArCamera.h"

#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"
#include "tracking/ArEngine.h"
#include "tracking/CameraVideo.h"
#include "tracking/VideoCamera.h"

namespace tracking {

// The engine is the one the component is made in; it outlives its scenes' components.
ArCamera::ArCamera(engine::SceneObject& owner) : Component(owner), _engine(ArEngine::Current()) {}

ArCamera::~ArCamera() = default;

void ArCamera::Awake() {
    auto* camera = GameObject().GetComponent<engine::Camera>();
    if (!camera) camera = &GameObject().AddComponent<engine::Camera>();
    camera->SetOrthographic(false);
    camera->SetNearClipPlane(VideoCamera::kNearClip);
    camera->SetFarClipPlane(VideoCamera::kFarClip);
    // Clears only the video layer's bit: this camera skips that layer, and the rest of the mask
    // stays as it was.
    camera->SetCullingMask(camera->CullingMask() & ~(1 << CameraVideo::kLayer));
    _camera = camera;

    auto& plane = GameObject().CreateChild(kBackgroundPlaneName);
    plane.GetTransform().SetLocalPosition({0, 0, kBackgroundDistance});
    _plane = engine::Mesh::Create(kBackgroundPlaneName);
    // Placeholders, so that the triangle indices 0 to 3 have vertices to refer to until Fit sets
    // the real corners.
    _plane->SetVertices(std::vector<glm::vec3>(4));
    _plane->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
    plane.AddComponent<engine::MeshFilter>(_plane);
    plane.AddComponent<engine::MeshRenderer>().SetSharedMaterial(_engine.Video().Material());
    Fit();
}

void ArCamera::Fit() {
    const engine::Screen& screen = _engine.Owner().GetScreen();
    const int w = screen.Width(), h = screen.Height();
    // Orientation is compared too, because the texture coordinates depend on it even when a half
    // turn leaves the size unchanged.
    if (w == _fittedWidth && h == _fittedHeight && screen.Orientation() == _fittedOrientation) return;
    _fittedWidth = w;
    _fittedHeight = h;
    _fittedOrientation = screen.Orientation();
    const float fov = ScreenFieldOfViewDegrees(w, h);
    if (auto* camera = _camera.Get()) camera->SetFieldOfView(fov);

    // The plane's height covers the screen's times the overflow; its shape is the shown video's.
    const VideoCover cover = CoverScreen(w, h);
    const glm::vec2 shown = VideoCamera::ShownSize(IsPortrait(w, h));
    // The visible height at the plane's distance, times the overflow: 60 degrees and an overflow
    // of 1 give 2 * 90 * tan(30 degrees), about 103.9.
    const float height = 2 * kBackgroundDistance * std::tan(glm::radians(fov / 2)) * cover.overflow.y;
    const float width = height * shown.x / shown.y;
    const std::vector<glm::vec2> corners{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    for (const glm::vec2 c : corners) {
        // Corner (0, 0) lands at (-width / 2, -height / 2), which keeps the plane centred on the
        // camera's axis.
        vertices.emplace_back((c.x - 0.5f) * width, (c.y - 0.5f) * height, 0);
        uv.push_back(CameraVideo::TextureCoordinate(c, screen.Orientation()));
    }
    _plane->SetVertices(std::move(vertices));
    _plane->SetUVs(uv);
}

void ArCamera::OnEnable() {
    // May run the engine's initialised and started handlers before the subscribers below hear of
    // the switch.
    _engine.CameraEnabled(*this);
    _enabled.OnNext({});
}

void ArCamera::LateUpdate() {
    Fit();
}

void ArCamera::OnDisable() {
    _engine.CameraDisabled(*this);
    _disabled.OnNext({});
}

void ArCamera::OnDestroy() {
    _engine.CameraDestroyed(*this);
    _destroyed.OnNext({});
}

void ArCamera::OnApplicationPause(bool paused) {
    _engine.CameraPaused(*this, paused);
}

}  // namespace tracking
