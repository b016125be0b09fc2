/*
 * Forwards the found and lost hooks of the base class to two streams, passing the trackable along;
 * the name is looked up on each call.
 */
#include "ar/common/CustomTrackableEventHandler.h"

#include "engine/SceneObject.h"

namespace vexo::common {

std::string CustomTrackableEventHandler::TrackableName() const {
    const auto* target = GameObject().GetComponent<tracking::ImageTarget>();
    return target ? target->TrackableName() : std::string();
}

void CustomTrackableEventHandler::OnTrackingFound() {
    _found.OnNext(Trackable());
}

void CustomTrackableEventHandler::OnTrackingLost() {
    _lost.OnNext(Trackable());
}

}  // namespace vexo::common
