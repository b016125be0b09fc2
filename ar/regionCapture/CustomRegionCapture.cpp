/*
 * Maps the camera video onto a plane mesh by projecting the plane's vertices through the AR camera
 * and writing the results as texture coordinates. Enabling the plane runs Initialize, which leads
 * through the search for the background plane to StartCapture; once initialised, enabling goes
 * straight to StartCapture. Two repeating routines then share state: CheckState computes the scale
 * factors that UpdateCoordinates applies, and UpdateCoordinates sets the out-of-bounds flag that
 * CheckState reports. Disabling stops both routines and any pending search.
 */
#include "ar/regionCapture/CustomRegionCapture.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/LayerMask.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"
#include "rx-engine/Timers.h"
#include "tracking/ArCamera.h"
#include "tracking/ImageTarget.h"

namespace vexo::ar::regionCapture {
namespace {

constexpr const char* kBackgroundPlaneName = "BackgroundPlane";

bool IsPortrait(engine::ScreenOrientation o) {
    return o == engine::ScreenOrientation::Portrait || o == engine::ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

void CustomRegionCapture::Awake() {
    tracking::ArEngine& ar = tracking::ArEngine::Current();
    engine::Ref<CustomRegionCapture> self(*this);
    _initializedHandler = ar.RegisterInitializedHandler([self] {
        auto* capture = self.Get();
        if (!capture) return;
        // A newly initialised engine may bring another camera and background, so the next enable
        // has to go through Initialize again.
        capture->_initialized = false;
        tracking::ArCamera* camera = tracking::ArEngine::Current().Camera();
        if (!camera) return;
        // Drops the subscriptions to the earlier camera; without this a second initialisation
        // would leave two sets of handlers switching the plane.
        capture->_cameraEvents.Clear();
        capture->_cameraEvents.Add(camera->OnEnabled().Subscribe([self](const rx::Unit&) {
            if (auto* c = self.Get()) c->SetEnabled(true);
        }));
        capture->_cameraEvents.Add(camera->OnDisabled().Subscribe([self](const rx::Unit&) {
            if (auto* c = self.Get()) c->SetEnabled(false);
        }));
        capture->_cameraEvents.Add(camera->OnDestroyed().Subscribe([self](const rx::Unit&) {
            if (auto* c = self.Get()) c->_cameraEvents.Clear();
        }));
    });
    _startedHandler =
        ar.RegisterStartedHandler([] { base::Log::Info("CustomRegionCapture: AR engine started"); });
}

void CustomRegionCapture::OnDestroy() {
    StopRoutines();
    _cameraEvents.Dispose();
    tracking::ArEngine& ar = tracking::ArEngine::Current();
    ar.UnregisterHandler(_initializedHandler);
    ar.UnregisterHandler(_startedHandler);
}

void CustomRegionCapture::OnEnable() {
    // Nothing is set up before the engine has started; the work is left to a later enable.
    if (!tracking::ArEngine::Current().HasStarted()) return;
    if (_initialized)
        StartCapture();
    else
        Initialize();
}

void CustomRegionCapture::OnDisable() {
    StopRoutines();
}

void CustomRegionCapture::StopRoutines() {
    _routines.Clear();
    // Clearing the disposables does not reach a search already posted to the end of the frame. One
    // posted at generation 3 finds 4 when it runs and ends there.
    ++_routineGeneration;
}

void CustomRegionCapture::Initialize() {
    _renderTextureCamera = GameObject().GetComponentInChildren<CustomRenderTextureCamera>();
    tracking::ArCamera* camera = tracking::ArEngine::Current().Camera();
    // A camera or background plane assigned beforehand is kept; only unset ones are filled in from
    // the AR camera.
    if (!arCamera && camera) arCamera = camera->GameObject().GetComponent<engine::Camera>();
    if (!backgroundPlane && camera)
        if (engine::SceneObject* plane = camera->GameObject().FindChild(kBackgroundPlaneName))
            backgroundPlane = &plane->GetTransform();
    _regionRenderer = GameObject().GetComponent<engine::MeshRenderer>();
    auto* filter = GameObject().GetComponent<engine::MeshFilter>();
    if (!filter || !_regionRenderer) {
        base::Log::Error("The capture plane \"" + Name() + "\" has no mesh filter and mesh renderer");
        return;
    }
    _regionMesh = filter->GetMesh();
    _vertices = _regionMesh->Vertices();
    // Both buffers get one entry per vertex, because UpdateCoordinates indexes them by vertex
    // number without a check.
    _uvs.assign(_vertices.size(), glm::vec2(0));
    _uvsTmp.assign(_vertices.size(), glm::vec2(0));
    if (!arCamera) {
        base::Log::Error("The capture plane \"" + Name() + "\" has no AR camera to see the video through");
        return;
    }
    // Takes the plane's layer out of the AR camera's mask, leaving its other layers as they were,
    // so this camera does not draw the plane that shows its own video. The render-texture camera
    // draws just that layer.
    arCamera->SetCullingMask(arCamera->CullingMask() & ~engine::LayerMask::Bit(GameObject().Layer()));
    FindBackgroundPlane();
}

void CustomRegionCapture::FindBackgroundPlane() {
    base::Log::Info("FindBackgroundPlaneSharedMaterial");
    engine::SceneObject* plane = backgroundPlane ? &backgroundPlane->GameObject() : nullptr;
    _backgroundPlaneFilter = plane ? plane->GetComponent<engine::MeshFilter>() : nullptr;
    _backgroundPlaneRenderer = plane ? plane->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!_backgroundPlaneFilter || !_backgroundPlaneRenderer) {
        // Again at the end of this frame, and so every frame until the plane is there.
        engine::Ref<CustomRegionCapture> self(*this);
        const std::uint64_t generation = _routineGeneration;
        engine::Engine::Current().Post(engine::Phase::EndOfFrame, [self, generation] {
            if (auto* c = self.Get(); c && c->_routineGeneration == generation) c->FindBackgroundPlane();
        });
        return;
    }
    base::Log::Info("FindVideoBackgroundTexture Done");
    // The material is shared, not copied, so the plane samples the same video texture as the
    // background.
    _regionRenderer->SetSharedMaterial(_backgroundPlaneRenderer->SharedMaterial());
    // Without a target (or a camera to frame it) the initialisation stops here and runs again
    // the next time the plane is enabled.
    if (!_renderTextureCamera || !_imageTarget) return;
    _renderTextureCamera->SetImageTarget(_imageTarget.Get());
    // Set only once the whole chain has succeeded, so an attempt that stopped earlier is repeated
    // in full.
    _initialized = true;
    StartCapture();
}

void CustomRegionCapture::StartCapture() {
    engine::Ref<CustomRegionCapture> self(*this);
    // CheckState goes first because UpdateCoordinates needs its scale factors. Both are called
    // directly as well, since an interval first fires after its period has passed.
    CheckState();
    _routines.Add(rx::Interval(0.1).Subscribe([self](const long&) {
        if (auto* c = self.Get()) c->CheckState();
    }));
    UpdateCoordinates();
    _routines.Add(rx::Interval(0.01).Subscribe([self](const long&) {
        if (auto* c = self.Get()) c->UpdateCoordinates();
    }));
}

void CustomRegionCapture::CheckState() {
    // How far the video, centred and covering the screen, reaches past its edges.
    float maxX = 0;
    float maxY = 0;
    if (_backgroundPlaneFilter && _backgroundPlaneFilter->SharedMesh() && arCamera) {
        const engine::Transform& plane = _backgroundPlaneFilter->GetTransform();
        for (const glm::vec3& v : _backgroundPlaneFilter->SharedMesh()->Vertices()) {
            const glm::vec3 viewport = arCamera->WorldToViewportPoint(plane.TransformPoint(v));
            maxX = std::max(maxX, viewport.x);
            maxY = std::max(maxY, viewport.y);
        }
    }
    // The video spans 2 * (max - 1) + 1 screen widths, and the factor is the inverse. With maxX =
    // 1.25 it spans 1.5 widths and _kx is about 0.667, so viewport x 1.25 maps to 0.75 * 0.667 +
    // 0.5 = 1, the edge of the texture.
    _kx = 1 / ((maxX - 1) * 2 + 1);
    _ky = 1 / ((maxY - 1) * 2 + 1);
    // The callbacks fire on a change of state, not on every check. Returning early while disabled
    // leaves the old state in place, so the change still counts as unreported.
    if (checkOutOfBounds && _planeIsOutOfBounds != _outOfBoundsState) {
        if (!Enabled()) return;
        if (_planeIsOutOfBounds) {
            if (outOfBounds) outOfBounds();
        } else if (returnInBounds) {
            returnInBounds();
        }
    }
    _outOfBoundsState = _planeIsOutOfBounds;
}

void CustomRegionCapture::UpdateCoordinates() {
    if (!arCamera || !_regionMesh) return;
    const engine::Transform& plane = GetTransform();
    const bool portrait = IsPortrait(engine::Engine::Current().GetScreen().Orientation());
    bool out = false;
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        const glm::vec3 viewport = arCamera->WorldToViewportPoint(plane.TransformPoint(_vertices[i]));
        // Scales about the centre of the screen: viewport 0.5 stays at 0.5 whatever the factor.
        float u = (viewport.x - 0.5f) * _kx + 0.5f;
        float v = (viewport.y - 0.5f) * _ky + 0.5f;
        if (flipX) u = 1 - u;
        if (flipY) v = 1 - v;
        // In portrait the two coordinates change places after the flips, so (0.2, 0.7) becomes
        // (0.7, 0.2).
        if (portrait) {
            _uvsTmp[i] = {u, v};
            u = _uvsTmp[i].y;
            v = _uvsTmp[i].x;
        }
        _uvs[i] = {u, v};
        // The first vertex outside settles the result for this pass, and later ones inside cannot
        // reset it. Coordinates of exactly 0 or 1 count as inside.
        if (checkOutOfBounds && !out) {
            out = u > 1 || v > 1 || u < 0 || v < 0;
            _planeIsOutOfBounds = out;
        }
    }
    _regionMesh->SetUVs(_uvs);
}

void CustomRegionCapture::SetImageTarget(tracking::ImageTarget* target) {
    if (!target) throw std::invalid_argument("the capture plane needs an image target");
    _imageTarget = target;
    // A target of 0.28 by 0.2 gives the scale (0.028, 1, 0.02). One of 0.2 by 0.28 gives the same
    // scale plus the turn, and a square one counts as landscape.
    const glm::vec2 size = target->Size();
    if (size.x >= size.y) {
        GetTransform().SetLocalScale({0.1f * size.x, 1, 0.1f * size.y});
        return;
    }
    GetTransform().SetLocalScale({0.1f * size.y, 1, 0.1f * size.x});
    GetTransform().SetLocalEulerAngles({0, PortraitTurnDegrees, 0});
}

void CustomRegionCapture::SaveTexture(std::filesystem::path path, TextureCallback callback) {
    // The camera is looked up in Initialize, so a call before that throws here at once, not later
    // in the capture routine.
    if (!_renderTextureCamera)
        throw std::logic_error(
            "the capture plane was never initialised: it has no render-texture camera to save with");
    _renderTextureCamera->SaveTexture(std::move(path), std::move(callback));
}

void CustomRegionCapture::GetTexture(TextureCallback callback) {
    if (!_renderTextureCamera)
        throw std::logic_error(
            "the capture plane was never initialised: it has no render-texture camera to capture with");
    _renderTextureCamera->GetTexture(std::move(callback));
}

}  // namespace vexo::ar::regionCapture
