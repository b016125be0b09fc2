#pragma once

#include <glm/glm.hpp>

#include "engine/Transform.h"
#include "ui/ScrollRect.h"

namespace vexo::scene::record::component {

// Scrolls a scroll view so that a target comes to the middle of its viewport.
class ScrollRectHelper {
public:
    // Tweens the normalised position over `duration` seconds (the tweening package's default
    // easing) so that the centre of `target` comes to the centre of the viewport, as far as the
    // content's ends allow. A running centring of the same scroll view is cut short.
    static void CenterTarget(ui::ScrollRect& scrollRect, const engine::Transform& target, float duration);
    // The normalised position that CenterTarget goes to: the current one moved by the target's
    // offset from the viewport's centre, each component within 0..1; an axis along which the
    // content is no larger than the viewport keeps its value.
    static glm::vec2 CenteredPosition(const ui::ScrollRect& scrollRect, const engine::Transform& target);
    // The centre of a rectangle in world space.
    static glm::vec3 WorldCenter(const engine::Transform& rect);
};

}  // namespace vexo::scene::record::component
