#pragma once

#include "ui/PointerEventData.h"

namespace ui {

// Pointer events on an object, implemented by components. The event system sends them to the
// handlers of the nearest object at or above what the pointer hit. A click is a press and a
// release on the same handler object. A drag begins once the pointer has moved more than the
// event system's threshold while pressed; it goes to the nearest object at or above the press
// whose handlers want drags, and when that is not the pressed object the press ends there (up,
// no click).
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*data*/) {}
    virtual void OnPointerUp(const PointerEventData& /*data*/) {}
    virtual void OnPointerClick(const PointerEventData& /*data*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& /*data*/) {}
    virtual void OnEndDrag(const PointerEventData& /*data*/) {}
    // Whether this handler takes drags (the drag events go nowhere else).
    virtual bool WantsDrag() const { return false; }
    // The handler's own readiness (canvas groups and modal popups are checked by the event system).
    virtual bool IsInteractable() const { return true; }
};

}  // namespace ui
