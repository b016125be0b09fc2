#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace ui {

// Clips everything at and under its object to the object's rectangle, for the screen and for the
// pointer alike: the parts of images outside it are not drawn, and a pointer outside it passes
// through the whole subtree (to what lies behind, as if nothing under the mask were there).
// Masks nest: what lies under several is clipped to the intersection of their rectangles.
// A disabled mask clips nothing. Put one on a scroll view's viewport, or on any panel whose
// content slides past its edges (a strip of pages in a window).
class RectMask2D : public engine::Component {
public:
    explicit RectMask2D(engine::SceneObject& owner) : Component(owner) {}

    // The rectangle (world space, the screen's pixels on a screen-space canvas) that `object`
    // and what is under it are clipped to: the intersection of the rectangles of the enabled
    // masks on it and on its ancestors; nothing when no mask clips it. The intersection of masks
    // that do not overlap is an empty rectangle (it clips everything away).
    static std::optional<engine::Rect> ClipRectOf(const engine::SceneObject& object);

    // The overlap of two rectangles; an empty rectangle (width or height 0) when they do not overlap.
    static engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b);
};

}  // namespace ui
