#pragma once

#include "engine/Collider.h"

namespace engine {

// A box in its object's local space (centre and size), turned and scaled with the object.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(SceneObject& owner) : Collider(owner) {}

    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center) { _center = center; }
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size) { _size = size; }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity) const override;
    Bounds GetBounds() const override;

private:
    glm::vec3 _center{0};
    glm::vec3 _size{1};
};

}  // namespace engine
