/*
 * Waits for a press to stay near its anchor long enough, then follows it until too few touches are
 * held. Before Began, the anchor's centre and time decide between waiting, failing and beginning;
 * afterwards movement of the centre alone drives the updates.
 */
#include "gestures/LongPressGestureRecognizer.h"

#include <glm/geometric.hpp>

namespace gestures {
namespace {
constexpr double kTimeEpsilon = 1e-9;
}

void LongPressGestureRecognizer::OnFrame(const TouchFrame& frame) {
    const auto held = Held();
    const bool enough = static_cast<int>(held.size()) >= MinimumNumberOfTouchesToTrack() && !held.empty();
    if (State() == GestureState::Began || State() == GestureState::Executing) {
        if (!enough) {
            _anchored = false;
            SetDelta({0, 0});
            SetState(GestureState::Ended);
            SetState(GestureState::Possible);
            return;
        }
        const glm::vec2 centre = CentreOf(held);
        if (centre == _last) return;
        SetFocus(centre);
        SetDelta(centre - _last);
        _last = centre;
        SetState(GestureState::Executing);
        return;
    }
    if (!enough) {
        _anchored = false;
        // Failed lasts until no touch is held, so the same press cannot begin again.
        if (held.empty() && State() == GestureState::Failed) SetState(GestureState::Possible);
        return;
    }
    if (State() == GestureState::Failed) return;
    const glm::vec2 centre = CentreOf(held);
    // A changed set of touches moves the centre by itself, so the place and the clock both start
    // over.
    if (HeldChanged() || !_anchored) {
        _start = centre;
        _startTime = frame.time;
        _anchored = true;
        SetFocus(centre);
        return;
    }
    if (glm::distance(centre, _start) > ThresholdPixels(frame)) {
        _anchored = false;
        SetState(GestureState::Failed);
        return;
    }
    // With an anchor at 10.0 and a duration of 0.6, a frame at 10.6 gives slightly under 0.6 in
    // doubles; the epsilon lets it count.
    if (frame.time - _startTime + kTimeEpsilon < _minimumDuration) return;
    SetFocus(centre);
    SetDelta({0, 0});
    _last = centre;
    SetState(GestureState::Began);
}

}  // namespace gestures
