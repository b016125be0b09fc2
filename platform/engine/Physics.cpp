/*
 * Tests a ray against the registered colliders and sorts the hits by distance. Raycast takes the
 * front of that same list, so both queries share one filter and one rule for ties.
 */
#include "engine/Physics.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* c : ComponentRegistry<Collider>::Current().All()) {
        if (!c->IsActiveAndEnabled() || !LayerMask::Contains(layerMask, c->GameObject().Layer())) continue;
        if (auto hit = c->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    // Being stable, the sort keeps equal distances in the registry's order, which decides the
    // collider Raycast reports.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
