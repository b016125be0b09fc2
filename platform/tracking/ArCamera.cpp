#include "tracking/ArCamera.h"

#include "engine/Engine.h"
#include "tracking/ArEngine.h"

namespace tracking {

// The engine is the one the component is made in; it outlives its scenes' components.
ArCamera::ArCamera(engine::SceneObject& owner) : Component(owner), _engine(ArEngine::Current()) {}

ArCamera::~ArCamera() = default;

void ArCamera::OnEnable() {
    _engine.CameraEnabled(*this);
    _enabled.OnNext({});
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
