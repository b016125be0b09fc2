/*
 * Judges a press as a whole once its last touch is lifted, and counts good presses towards a run.
 * While touches are down, OnFrame only gathers evidence, so a press that is already spoilt
 * publishes Failed at release and not before.
 */
#include "gestures/TapGestureRecognizer.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace gestures {
namespace {
constexpr double kTimeEpsilon = 1e-9;
}

void TapGestureRecognizer::OnReset() {
    _taps = 0;
    _pressTouches = 0;
    _pressInvalid = false;
}

void TapGestureRecognizer::OnFrame(const TouchFrame& frame) {
    const auto& tracked = Tracked();
    if (tracked.empty()) return;
    // A finger that joins after the first has left its Began phase belongs to the same press and
    // does not restart its clock.
    const bool pressBegins = std::all_of(tracked.begin(), tracked.end(), [](const TrackedTouch& t) {
        return t.phase == engine::TouchPhase::Began;
    });
    if (pressBegins) {
        // With the default 0.4 seconds, a release at 1.0 and a press at 1.5 start a new run,
        // without publishing anything.
        if (_taps > 0 && frame.time - _lastTapEnd > _sequentialSeconds + kTimeEpsilon) _taps = 0;
        _pressStart = frame.time;
        _pressTouches = 0;
        _pressInvalid = false;
    }
    // The peak is kept because the fingers of a two-finger tap may lift in different frames.
    _pressTouches = std::max(_pressTouches, static_cast<int>(tracked.size()));
    const float threshold = ThresholdPixels(frame);
    for (const auto& t : tracked) {
        if (glm::distance(t.position, t.start) > threshold) _pressInvalid = true;
        if (t.phase == engine::TouchPhase::Canceled) _pressInvalid = true;
    }
    if (frame.time - _pressStart > _thresholdSeconds + kTimeEpsilon) _pressInvalid = true;
    if (!Held().empty()) return;

    // Every touch of the press was lifted this frame.
    std::vector<const TrackedTouch*> all;
    for (const auto& t : tracked) all.push_back(&t);
    SetFocus(CentreOf(all));
    SetDelta({0, 0});
    if (_pressInvalid || _pressTouches < MinimumNumberOfTouchesToTrack()) {
        _taps = 0;
        SetState(GestureState::Failed);
        SetState(GestureState::Possible);
        return;
    }
    ++_taps;
    _lastTapEnd = frame.time;
    if (_taps < _tapsRequired) return;
    // Cleared before publishing, so a handler of Ended already reads a TapCount of 0.
    _taps = 0;
    SetState(GestureState::Ended);
    SetState(GestureState::Possible);
}

}  // namespace gestures
