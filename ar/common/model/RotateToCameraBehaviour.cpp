/*
 * Turns its object in LateUpdate according to two switches: the gestures on the same object and
 * the global RotateToCamera flag. The gestures are asked first, and while they are enabled the
 * rotation is left untouched.
 */
#include "ar/common/model/RotateToCameraBehaviour.h"

#include <fmt/format.h>

#include "ar/common/GestureBehaviour.h"
#include "ar/common/RotateToCamera.h"
#include "base/Log.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"

namespace vexo::common::model {

void RotateToCameraBehaviour::Awake() {
    _mainCamera = engine::Camera::Main();
    _gestureBehaviour = GameObject().GetComponent<GestureBehaviour>();
}

void RotateToCameraBehaviour::LateUpdate() {
    auto* gestures = _gestureBehaviour.Get();
    if (!gestures) {
        base::Log::Error(
            fmt::format("RotateToCameraBehaviour on \"{}\" has no GestureBehaviour on its object", Name()));
        return;
    }
    if (gestures->Enabled()) return;
    if (!RotateToCamera::Get()) {
        GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        return;
    }
    // Looks again when no camera was there in Awake or the one found has gone.
    if (!_mainCamera) _mainCamera = engine::Camera::Main();
    auto* camera = _mainCamera.Get();
    if (!camera) return;  // no camera to face
    // The point looked at lies one unit ahead along the camera's own forward axis, not at the
    // camera, so the object ends up parallel to the view wherever it stands.
    const glm::quat r = camera->GetTransform().Rotation();
    GetTransform().LookAt(GetTransform().Position() + r * glm::vec3(0, 0, 1), r * glm::vec3(0, 1, 0));
}

}  // namespace vexo::common::model
