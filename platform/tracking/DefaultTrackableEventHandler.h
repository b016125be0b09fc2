#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "tracking/ImageTarget.h"
#include "tracking/TrackableStatus.h"

namespace tracking {

// The engine's default reaction to a target's status changes, on the target's own object. When
// it starts it finds the target's tracking component there and registers for its status changes;
// each change into detected, tracked or extended-tracked calls OnTrackingFound, each change into
// any other status OnTrackingLost. By default found switches the renderers, colliders and
// canvases below the target on, and lost switches them off. Derived handlers override what they
// need.
class DefaultTrackableEventHandler : public engine::Component {
public:
    explicit DefaultTrackableEventHandler(engine::SceneObject& owner) : Component(owner) {}

    virtual void OnTrackableStateChanged(TrackableStatus previous, TrackableStatus current);
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void OnTrackingFound();
    virtual void OnTrackingLost();
    // The target's tracking component, once started (nullptr before, or without one).
    ImageTarget* Trackable() const { return _trackable.Get(); }

private:
    void SwitchChildren(bool on);

    engine::Ref<ImageTarget> _trackable;
    ImageTarget::HandlerId _handler = 0;
};

}  // namespace tracking
