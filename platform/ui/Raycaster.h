#pragma once

#include <glm/glm.hpp>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace ui {

// Finds the UI element under a screen point: popups on screen first (the last shown on top),
// then the enabled root canvases of the loaded scenes and then the persistent scene by sorting order
// (higher on top; equal orders: the later in the hierarchy on top). Within a tree, children are
// on top of their parent and later children on top of earlier ones. Inactive objects, disabled
// targets and subtrees under a canvas group that blocks no raycasts are passed through. Where no
// UI element is hit, the enabled physics raycasters (see PhysicsRaycaster) are asked, those of
// the highest camera depth first: the first that hits a collider gives its object.
class Raycaster {
public:
    // The object of the top-most raycast target under `screenPoint`, or nullptr.
    static engine::SceneObject* Raycast(engine::Engine& engine, glm::vec2 screenPoint);

    // The object under `screenPoint` that the physics raycasters of the current engine find, or
    // nullptr.
    static engine::SceneObject* RaycastWorld(glm::vec2 screenPoint);

private:
    static engine::SceneObject* HitTree(engine::SceneObject& object, glm::vec2 screenPoint);
};

}  // namespace ui
