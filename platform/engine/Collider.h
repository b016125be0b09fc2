#pragma once

#include <limits>
#include <optional>

#include <glm/glm.hpp>

#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/Ray.h"

namespace engine {

class Collider;

// Where a ray met a collider: the collider, the world point, the surface's outward normal there
// and the distance from the ray's origin.
struct RaycastHit {
    engine::Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

// A volume that rays (taps) can hit. Only enabled colliders on active objects take part.
class Collider : public Component {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The first point within `maxDistance` at which `ray` enters this volume (a ray that starts
    // inside hits nothing), whether or not the collider is enabled.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity) const = 0;
    // The world-space box around the volume.
    virtual Bounds GetBounds() const = 0;

protected:
    explicit Collider(SceneObject& owner);
};

}  // namespace engine
