/*
 * Turns movement of the held touches' centre into a drag. Frames before the threshold compare the
 * centre with _start, while _last follows it from frame to frame and supplies the deltas; too few
 * held touches end the drag and clear the anchor.
 */
#include "gestures/PanGestureRecognizer.h"

#include <glm/geometric.hpp>

namespace gestures {

void PanGestureRecognizer::OnFrame(const TouchFrame& frame) {
    const auto held = Held();
    const bool running = State() == GestureState::Began || State() == GestureState::Executing;
    if (static_cast<int>(held.size()) < MinimumNumberOfTouchesToTrack()) {
        _anchored = false;
        if (running) {
            SetDelta({0, 0});
            SetState(GestureState::Ended);
        }
        if (State() != GestureState::Possible) SetState(GestureState::Possible);
        return;
    }
    const glm::vec2 centre = CentreOf(held);
    if (HeldChanged() || !_anchored) {
        if (!running) _start = centre;
        // A second finger at x 300 joining one at 100 shifts the centre to 200; taking that as
        // _last keeps the 100 pixel jump out of the next delta.
        _last = centre;
        _anchored = true;
        SetFocus(centre);
        return;
    }
    if (!running) {
        if (glm::distance(centre, _start) >= ThresholdPixels(frame)) {
            SetFocus(centre);
            SetDelta(centre - _last);
            _last = centre;
            SetState(GestureState::Began);
        } else {
            _last = centre;
        }
        return;
    }
    if (centre == _last) return;
    SetFocus(centre);
    SetDelta(centre - _last);
    _last = centre;
    SetState(GestureState::Executing);
}

}  // namespace gestures
