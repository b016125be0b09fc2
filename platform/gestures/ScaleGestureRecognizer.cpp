/*
 * Measures the distance between two held touches and reports its changes as ratios. The first
 * frame with both touches only anchors the distances and the focus; later frames wait for the
 * threshold, then compare with the last published update.
 */
#include "gestures/ScaleGestureRecognizer.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace gestures {
namespace {
float Ratio(float current, float previous) {
    return previous > 0 ? current / previous : 1.0f;
}
}  // namespace

void ScaleGestureRecognizer::OnReset() {
    _anchored = false;
    _multiplier = 1;
}

void ScaleGestureRecognizer::OnFrame(const TouchFrame& frame) {
    const auto held = Held();
    const bool running = State() == GestureState::Began || State() == GestureState::Executing;
    // The check for two holds whatever minimum is set, since held[0] and held[1] are read below.
    if (static_cast<int>(held.size()) < MinimumNumberOfTouchesToTrack() || held.size() < 2) {
        _anchored = false;
        _multiplier = 1;
        if (running) {
            SetDelta({0, 0});
            SetState(GestureState::Ended);
        }
        if (State() != GestureState::Possible) SetState(GestureState::Possible);
        return;
    }
    const float distance = glm::distance(held[0]->position, held[1]->position);
    const glm::vec2 centre = CentreOf(held);
    // One finger may replace another within a frame, leaving the count at two; anchoring again
    // keeps the new pair's distance from being read as a pinch.
    if (HeldChanged() || !_anchored) {
        _startDistance = _previousDistance = distance;
        _lastFocus = centre;
        _anchored = true;
        SetFocus(centre);
        return;
    }
    if (!running) {
        if (std::abs(distance - _startDistance) < ThresholdPixels(frame)) return;
        // From 200 pixels, Began at 216 gives 1.08 and an update at 226.8 gives 1.05; their
        // product, 1.134, is the whole change.
        _multiplier = Ratio(distance, _startDistance);
        _previousDistance = distance;
        SetFocus(centre);
        SetDelta(centre - _lastFocus);
        _lastFocus = centre;
        SetState(GestureState::Began);
        return;
    }
    // Centre movement at an unchanged distance is not lost: _lastFocus stays put, so the next
    // update's delta includes it.
    if (distance == _previousDistance) return;
    _multiplier = Ratio(distance, _previousDistance);
    _previousDistance = distance;
    SetFocus(centre);
    SetDelta(centre - _lastFocus);
    _lastFocus = centre;
    SetState(GestureState::Executing);
}

}  // namespace gestures
