/*
 * Returns the object's existing source before adding one, so repeated calls share the same
 * streams.
 */
#include "ui/PointerEventSource.h"

#include "engine/SceneObject.h"

namespace ui {

PointerEventSource& PointerEventSource::Of(engine::SceneObject& object) {
    if (auto* source = object.GetComponent<PointerEventSource>()) return *source;
    return object.AddComponent<PointerEventSource>();
}

}  // namespace ui
