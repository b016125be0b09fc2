#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "ui/IPointerHandler.h"

namespace ui {

// A scroll view: a content rectangle (usually larger) that slides inside a viewport rectangle,
// moved by a drag or from code through its normalised position.
//
// Set-up, as a scene's assembly builds it: the scroll view's object carries this component and
// an image (so a drag that starts between the items lands on it); its child "Viewport" carries a
// RectMask2D (what lies outside the viewport is neither drawn nor hit by the pointer) and holds
// the content, whose children are the items. Without a viewport set, the scroll view's own object
// is the viewport.
//
// The normalised position goes from 0 to 1 on each axis: x = 0 puts the content's left edge on
// the viewport's left edge and x = 1 its right edge on the viewport's right edge; y = 0 puts the
// content's bottom edge on the viewport's bottom edge and y = 1 its top edge on the top edge.
// Along an axis where the content is not larger than the viewport there is nothing to scroll:
// that component reads 0 and setting it moves nothing.
//
// Dragging: a drag that starts on the scroll view or anything under it (its items included)
// moves the content with the pointer along the enabled axes, held within the content's ends (no
// elastic overshoot, no inertia). The pointer gives a drag only once it has moved past the event
// system's drag threshold: a shorter press and release is a tap that reaches the item under it
// (an item's toggle or button), while a drag that starts on an item ends that item's press
// without a click.
class ScrollRect : public engine::Component, public IPointerHandler {
public:
    explicit ScrollRect(engine::SceneObject& owner) : Component(owner) {}

    // The object that slides (nullptr: nothing scrolls).
    engine::SceneObject* Content() const { return _content.Get(); }
    void SetContent(engine::SceneObject* content) { _content = content; }
    // The window onto the content: the object set, or the scroll view's own object when none is.
    engine::SceneObject& Viewport() const;
    void SetViewport(engine::SceneObject* viewport) { _viewport = viewport; }
    // Which axes a drag moves (both by default); the normalised position can be set on either.
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }

    // Where the content stands, 0..1 on each axis (see above); values outside 0..1 only when
    // the content was placed past its ends by other means.
    glm::vec2 NormalizedPosition() const;
    // Moves the content there; each component is clamped to 0..1.
    void SetNormalizedPosition(glm::vec2 position);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    bool WantsDrag() const override { return true; }
    void OnDisable() override { _dragging = false; }
    std::string DebugState() const override;

private:
    struct Bounds {
        glm::vec2 min{0}, max{0};
    };
    // The content's rectangle in the viewport's local space, and the viewport's own.
    Bounds ContentBounds(const engine::SceneObject& content) const;
    Bounds ViewBounds() const;
    // A point of the screen in the viewport's local space.
    glm::vec2 ViewPoint(glm::vec2 screenPoint) const;
    // Moves the content by `delta`, given in the viewport's local space.
    void MoveContent(engine::SceneObject& content, glm::vec2 delta) const;
    // Sets one axis (0: x, 1: y) of the normalised position, clamped; nothing without room.
    void SetAxis(engine::SceneObject& content, int axis, float value) const;

    engine::Ref<engine::SceneObject> _content;
    engine::Ref<engine::SceneObject> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
    glm::vec2 _dragStartPointer{0};
    glm::vec3 _dragStartContent{0};
};

}  // namespace ui
