/*
 * Tests a screen point against a circle, so the corners of the turning rectangle catch nothing.
 */
#include "scenes/home/component/CircleHitArea.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/Transform.h"

namespace vexo::scene::home::component {

bool CircleHitArea::RaycastHit(glm::vec2 screenPoint) const {
    const engine::Transform& t = GetTransform();
    const engine::Rect local = t.LocalRect();
    // The middle of the rectangle, wherever the pivot lies.
    const glm::vec3 centre = t.TransformPoint({local.x + local.width / 2, local.y + local.height / 2, 0});
    const glm::vec3 scale = t.LossyScale();
    // Absolute values keep a mirrored scale from giving a negative radius.
    const float radius = std::min(local.width * std::abs(scale.x), local.height * std::abs(scale.y)) / 2;
    return glm::length(screenPoint - glm::vec2(centre)) <= radius;
}

}  // namespace vexo::scene::home::component
