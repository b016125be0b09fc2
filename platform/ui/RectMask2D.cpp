/*
 * Works out an object's clip rectangle by walking up from it to the root and intersecting the
 * rectangles of the enabled masks met on the way.
 */
#include "ui/RectMask2D.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace ui {

std::optional<engine::Rect> RectMask2D::ClipRectOf(const engine::SceneObject& object) {
    std::optional<engine::Rect> clip;
    for (const engine::SceneObject* o = &object; o; o = o->Parent())
        for (const auto* mask : o->GetComponents<RectMask2D>()) {
            if (!mask->Enabled()) continue;
            const engine::Rect rect = o->GetTransform().WorldRect();
            clip = clip ? Intersect(*clip, rect) : rect;
        }
    return clip;
}

engine::Rect RectMask2D::Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // The clamp keeps disjoint rectangles from getting a negative size: x ranges 0..10 and 20..30
    // give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

}  // namespace ui
