#pragma once

#include <optional>
#include <vector>

#include "engine/Collider.h"
#include "engine/LayerMask.h"
#include "engine/Ray.h"

namespace engine {

// Rays against the colliders of the current engine: only enabled colliders on active objects
// whose layer is in the mask.
class Physics {
public:
    // The nearest hit within `maxDistance`, or nothing. Equal distances: the collider made first.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Collider::Infinity,
                                             int layerMask = LayerMask::DefaultRaycastLayers);
    // Every hit within `maxDistance`, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Collider::Infinity,
                                              int layerMask = LayerMask::DefaultRaycastLayers);
};

}  // namespace engine
