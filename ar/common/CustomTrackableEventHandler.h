#pragma once

#include <string>

#include "rx/Subject.h"
#include "tracking/DefaultTrackableEventHandler.h"
#include "tracking/ImageTarget.h"

namespace vexo::common {

// The event component the AR managers add to each loaded target: it reports the target found
// (each change into detected, tracked or extended-tracked) and lost (each change into any other
// status) on two streams and does nothing else; what is visible on the target is the model
// holder's business, so the default reaction never runs.
class CustomTrackableEventHandler : public tracking::DefaultTrackableEventHandler {
public:
    explicit CustomTrackableEventHandler(engine::SceneObject& owner) : DefaultTrackableEventHandler(owner) {}

    rx::Observable<tracking::ImageTarget*> OnFound() const { return _found.AsObservable(); }
    rx::Observable<tracking::ImageTarget*> OnLost() const { return _lost.AsObservable(); }
    // The target's name ("" on an object without a target).
    std::string TrackableName() const;

protected:
    void OnTrackingFound() override;
    void OnTrackingLost() override;

private:
    rx::Subject<tracking::ImageTarget*> _found;
    rx::Subject<tracking::ImageTarget*> _lost;
};

}  // namespace vexo::common
