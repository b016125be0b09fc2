/*
 * Matches a frame's touches, by finger id, to the ones a recogniser already follows, then lets the
 * subclass judge the result. ProcessFrame cancels followed touches missing from the frame, updates
 * or adopts the others, calls OnFrame, and last drops the lifted ones. Subclasses read the outcome
 * through Tracked, Held and HeldChanged, and answer with SetFocus, SetDelta and SetState.
 */
#include "gestures/GestureRecognizer.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace gestures {

GestureRecognizer::GestureRecognizer(int minTouches, int maxTouches, float thresholdUnits)
    : _minTouches(minTouches), _maxTouches(maxTouches), _thresholdUnits(thresholdUnits) {}

void GestureRecognizer::SetPlatformSpecificView(engine::SceneObject* view) {
    _view = view;
    // Kept apart from the reference so that a view that has since gone is not mistaken for no
    // view, which would open the whole screen to the recogniser.
    _hasView = view != nullptr;
}

void GestureRecognizer::Reset() {
    _tracked.clear();
    _heldChanged = false;
    _state = GestureState::Possible;
    _delta = {0, 0};
    OnReset();
}

void GestureRecognizer::ProcessFrame(const TouchFrame& frame) {
    _heldChanged = false;
    // Touches that vanished without being lifted count as cancelled.
    for (auto& t : _tracked) {
        const bool present = std::any_of(frame.touches.begin(), frame.touches.end(),
                                         [&](const engine::Touch& f) { return f.fingerId == t.id; });
        if (!present) {
            t.phase = engine::TouchPhase::Canceled;
            _heldChanged = true;
        }
    }
    for (const auto& f : frame.touches) {
        auto it = std::find_if(_tracked.begin(), _tracked.end(),
                               [&](const TrackedTouch& t) { return t.id == f.fingerId; });
        if (it != _tracked.end()) {
            // A finger listed again after its lift in the same frame must not bring the ending
            // touch back to life.
            if (it->ending()) continue;
            it->position = f.position;
            it->phase = f.phase;
            if (it->ending()) _heldChanged = true;
            continue;
        }
        if (f.phase != engine::TouchPhase::Began) continue;
        // Ending touches do not count, so with a maximum of 1 a new finger can take over in the
        // frame that lifts the old one, if the lift is handled first.
        if (static_cast<int>(Held().size()) >= _maxTouches) continue;
        if (_hasView) {
            // A view that has gone takes no touches.
            const engine::SceneObject* view = _view.Get();
            if (!view || !frame.landsOn || !frame.landsOn(f, *view)) continue;
        }
        _tracked.push_back({f.fingerId, f.position, f.position, engine::TouchPhase::Began, frame.time});
        _heldChanged = true;
    }
    OnFrame(frame);
    // Dropped after OnFrame, because a tap is judged from the last positions of its lifted
    // touches.
    std::erase_if(_tracked, [](const TrackedTouch& t) { return t.ending(); });
}

std::vector<const GestureRecognizer::TrackedTouch*> GestureRecognizer::Held() const {
    std::vector<const TrackedTouch*> held;
    for (const auto& t : _tracked)
        if (!t.ending()) held.push_back(&t);
    return held;
}

glm::vec2 GestureRecognizer::CentreOf(const std::vector<const TrackedTouch*>& touches) {
    glm::vec2 sum{0};
    for (const auto* t : touches) sum += t->position;
    return touches.empty() ? sum : sum / static_cast<float>(touches.size());
}

void GestureRecognizer::SetState(GestureState state) {
    _state = state;
    if (state != GestureState::Possible) _stateUpdated.OnNext(state);
}

}  // namespace gestures
