/*
 * Finds the object under a screen point by casting a ray through the camera on its own object,
 * which is looked up again on each call.
 */
#include "ui/PhysicsRaycaster.h"

#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"

namespace ui {

engine::Camera* PhysicsRaycaster::EventCamera() const {
    return GameObject().GetComponent<engine::Camera>();
}

engine::SceneObject* PhysicsRaycaster::Raycast(glm::vec2 screenPoint) const {
    const engine::Camera* camera = EventCamera();
    if (!camera || !camera->IsActiveAndEnabled()) return nullptr;
    if (!camera->PixelRect().Contains(screenPoint)) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    // The depth between the clip planes: near 0.5 and far 100 give 99.5.
    const float reach = camera->FarClipPlane() - camera->NearClipPlane();
    const auto hit = engine::Physics::Raycast(ray, reach, camera->CullingMask() & _eventMask);
    return hit ? &hit->collider->GameObject() : nullptr;
}

}  // namespace ui
