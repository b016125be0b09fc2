#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/LayerMask.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace ui {

// Lets the pointer reach 3D objects: put beside a camera, it casts the pointer's ray through that
// camera against the colliders on the layers of both the camera's culling mask and its event
// mask. The event system asks it after the UI (see Raycaster): what a UI element covers is not
// reached. An object hit gets the pointer events of the handlers at or above it.
class PhysicsRaycaster : public engine::Component {
public:
    explicit PhysicsRaycaster(engine::SceneObject& owner) : Component(owner) {}

    int EventMask() const { return _eventMask; }
    void SetEventMask(int mask) { _eventMask = mask; }

    // The object of the nearest collider under `screenPoint`, or nullptr (also without an enabled
    // camera on its object, or for a point outside the camera's rectangle).
    engine::SceneObject* Raycast(glm::vec2 screenPoint) const;
    // The camera on its object, or nullptr.
    engine::Camera* EventCamera() const;

private:
    int _eventMask = engine::LayerMask::Everything;
};

}  // namespace ui
