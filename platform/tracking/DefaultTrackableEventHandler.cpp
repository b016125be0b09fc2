/*
 * Connects a target's status changes to the visibility of what hangs on it. Start registers a
 * callback with the ImageTarget on the same object, each change is sorted into found or lost, and
 * both end in SwitchChildren unless overridden.
 */
#include "tracking/DefaultTrackableEventHandler.h"

#include "engine/Collider.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "ui/Canvas.h"

namespace tracking {

void DefaultTrackableEventHandler::Start() {
    _trackable = GameObject().GetComponent<ImageTarget>();
    if (auto* target = _trackable.Get())
        _handler = target->RegisterStatusHandler([this](TrackableStatus previous, TrackableStatus current) {
            OnTrackableStateChanged(previous, current);
        });
}

// The callback holds `this`, so it must be removed before the handler goes. The target may have
// gone first, in which case the reference is empty.
void DefaultTrackableEventHandler::OnDestroy() {
    if (auto* target = _trackable.Get()) target->UnregisterStatusHandler(_handler);
}

// The previous status is not looked at, so going from tracked to extended-tracked calls
// OnTrackingFound again.
void DefaultTrackableEventHandler::OnTrackableStateChanged(TrackableStatus, TrackableStatus current) {
    if (IsFound(current))
        OnTrackingFound();
    else
        OnTrackingLost();
}

void DefaultTrackableEventHandler::OnTrackingFound() {
    SwitchChildren(true);
}

void DefaultTrackableEventHandler::OnTrackingLost() {
    SwitchChildren(false);
}

void DefaultTrackableEventHandler::SwitchChildren(bool on) {
    for (auto* r : GameObject().GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(on);
    for (auto* c : GameObject().GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(on);
    for (auto* c : GameObject().GetComponentsInChildren<ui::Canvas>(true)) c->SetEnabled(on);
}

}  // namespace tracking
