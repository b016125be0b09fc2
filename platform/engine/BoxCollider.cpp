#include "engine/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    // In the box's local space the box is axis-aligned; the slab test there gives the entry
    // point, which is then taken back to the world.
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    // An object scaled to nothing along an axis has no volume to hit.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1));
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0));
    const glm::vec3 min = _center - glm::abs(_size) * 0.5f;
    const glm::vec3 max = _center + glm::abs(_size) * 0.5f;

    float enter = -Infinity;
    float leave = Infinity;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        float t0 = (min[axis] - origin[axis]) / direction[axis];
        float t1 = (max[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) enter = t0, enterAxis = axis;
        leave = std::min(leave, t1);
    }
    // Entered ahead of the origin and before it leaves (a flat box is entered where it lies).
    if (enterAxis < 0 || enter < 0 || enter > leave) return std::nullopt;

    const glm::vec3 world = glm::vec3(toWorld * glm::vec4(origin + direction * enter, 1));
    const float distance = glm::length(world - ray.origin);
    if (distance > maxDistance) return std::nullopt;
    glm::vec3 localNormal(0);
    localNormal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
    // Normals go through the inverse transpose, so that a scaled box keeps them perpendicular.
    const glm::vec3 normal = glm::vec3(glm::transpose(toLocal) * glm::vec4(localNormal, 0));
    RaycastHit hit;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.point = world;
    hit.normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : normal;
    hit.distance = distance;
    return hit;
}

Bounds BoxCollider::GetBounds() const {
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    const glm::vec3 half = glm::abs(_size) * 0.5f;
    glm::vec3 min(Infinity), max(-Infinity);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner = _center + glm::vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                     (i & 4) ? half.z : -half.z);
        const glm::vec3 w = glm::vec3(toWorld * glm::vec4(corner, 1));
        min = glm::min(min, w);
        max = glm::max(max, w);
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace engine
