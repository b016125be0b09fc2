/*
 * Slides the content by changing its local position, and computes the scroll position from the two
 * rectangles on demand instead of storing it. Measuring happens in the viewport's local space:
 * ContentBounds, ViewBounds and ViewPoint convert into it, and MoveContent converts a shift back
 * into the space of the content's parent. A drag is remembered as the pointer and content
 * positions at its start, and OnDrag acts only while `_dragging` is set.
 */
#include "ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace ui {

engine::SceneObject& ScrollRect::Viewport() const {
    if (auto* viewport = _viewport.Get()) return *viewport;
    return GameObject();
}

ScrollRect::Bounds ScrollRect::ContentBounds(const engine::SceneObject& content) const {
    const engine::Transform& t = content.GetTransform();
    const engine::Rect r = t.LocalRect();
    const glm::mat4 toView = Viewport().GetTransform().WorldToLocalMatrix() * t.LocalToWorldMatrix();
    // Starts inside out, so the first corner replaces both ends. All four corners are needed
    // because under rotation any of them can be the extreme one.
    Bounds b{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec2 corner :
         {glm::vec2(r.x, r.y), glm::vec2(r.x + r.width, r.y), glm::vec2(r.x, r.y + r.height),
          glm::vec2(r.x + r.width, r.y + r.height)}) {
        const glm::vec2 p(toView * glm::vec4(corner, 0, 1));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const engine::Rect r = Viewport().GetTransform().LocalRect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

glm::vec2 ScrollRect::ViewPoint(glm::vec2 screenPoint) const {
    return glm::vec2(Viewport().GetTransform().InverseTransformPoint(glm::vec3(screenPoint, 0)));
}

void ScrollRect::MoveContent(engine::SceneObject& content, glm::vec2 delta) const {
    // With w = 0 the shift is a direction: the matrices rotate and scale it, but their translation
    // does not apply.
    glm::vec4 move = Viewport().GetTransform().LocalToWorldMatrix() * glm::vec4(delta, 0, 0);
    if (const engine::Transform* parent = content.GetTransform().Parent())
        move = parent->WorldToLocalMatrix() * move;
    engine::Transform& t = content.GetTransform();
    t.SetLocalPosition(t.LocalPosition() + glm::vec3(move));
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const engine::SceneObject* content = _content.Get();
    if (!content) return {0, 0};
    const Bounds c = ContentBounds(*content);
    const Bounds v = ViewBounds();
    glm::vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = (c.max[axis] - c.min[axis]) - (v.max[axis] - v.min[axis]);
        // Content 300 wide in a view 100 wide has room 200; with its left edge 50 to the left of
        // the view's, x reads 50 / 200 = 0.25.
        if (room > 0) out[axis] = (v.min[axis] - c.min[axis]) / room;
    }
    return out;
}

void ScrollRect::SetAxis(engine::SceneObject& content, int axis, float value) const {
    const Bounds c = ContentBounds(content);
    const Bounds v = ViewBounds();
    const float room = (c.max[axis] - c.min[axis]) - (v.max[axis] - v.min[axis]);
    if (!(room > 0)) return;
    // The inverse of NormalizedPosition: with room 200, a value of 0.25 places the content's lower
    // edge 50 before the view's.
    const float goalMin = v.min[axis] - std::clamp(value, 0.0f, 1.0f) * room;
    glm::vec2 delta{0, 0};
    delta[axis] = goalMin - c.min[axis];
    if (delta[axis] != 0) MoveContent(content, delta);
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    engine::SceneObject* content = _content.Get();
    if (!content) return;
    SetAxis(*content, 0, position.x);
    SetAxis(*content, 1, position.y);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    engine::SceneObject* content = _content.Get();
    if (!content) return;
    _dragging = true;
    // From the press, so the content keeps to the point that was pressed (the threshold included).
    _dragStartPointer = ViewPoint(data.pressPosition);
    _dragStartContent = content->GetTransform().LocalPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    engine::SceneObject* content = _content.Get();
    if (!_dragging || !content) return;
    // From where the content stood when the drag began, then held within its ends.
    content->GetTransform().SetLocalPosition(_dragStartContent);
    // Must follow the reset above, since the room is measured with the content back at its
    // starting place.
    const Bounds c = ContentBounds(*content);
    const Bounds v = ViewBounds();
    // The whole shift since the press, not since the last event. Being held at an end therefore
    // builds up no offset, and the content meets the pointer again when it comes back.
    glm::vec2 delta = ViewPoint(data.position) - _dragStartPointer;
    const bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = (c.max[axis] - c.min[axis]) - (v.max[axis] - v.min[axis]);
        if (!enabled[axis] || !(room > 0)) delta[axis] = 0;
    }
    MoveContent(*content, delta);
    // The move may overshoot. SetAxis clamps what it is given, so a position of 1.2 ends at
    // exactly 1. An axis that was not moved is left alone, even when it already stood past its
    // ends.
    const glm::vec2 moved = NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (delta[axis] != 0 && (moved[axis] < 0 || moved[axis] > 1)) SetAxis(*content, axis, moved[axis]);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) {
    _dragging = false;
}

std::string ScrollRect::DebugState() const {
    // A hair below 0 reads 0.00, not -0.00.
    const auto shown = [](float v) { return std::abs(v) < 0.005f ? 0.0f : v; };
    const glm::vec2 p = NormalizedPosition();
    return fmt::format("scroll={:.2f},{:.2f}", shown(p.x), shown(p.y));
}

}  // namespace ui
