#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Input.h"
#include "engine/Object.h"
#include "gestures/GestureState.h"
#include "rx/Subject.h"

namespace engine {
class SceneObject;
}

namespace gestures {

// What the active set hands every recogniser once a frame: the engine's touches of the frame,
// the frame's unscaled time, the screen's density, and a test of whether a touch that began this
// frame landed on a given object.
struct TouchFrame {
    const std::vector<engine::Touch>& touches;
    double time = 0;
    float dpi = 0;
    std::function<bool(const engine::Touch&, const engine::SceneObject&)> landsOn;
};

// A touch-gesture recogniser, fed each frame by the active set (TouchGestures) in the update
// phase. It tracks the touches that begin while it is in the set, on its view when it has one
// (unset: the whole screen), up to its maximum count, and follows them until they are lifted.
// Every state it moves to, except the return to Possible, is published on StateUpdated, and
// Executing once per update of a continuous gesture; the recogniser's focus and deltas describe
// that update. Thresholds are in inches on the screen (units), turned into pixels by the
// screen's density.
class GestureRecognizer {
public:
    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    GestureState State() const { return _state; }
    rx::Observable<GestureState> StateUpdated() const { return _stateUpdated.AsObservable(); }

    engine::SceneObject* PlatformSpecificView() const { return _view.Get(); }
    // Touches count only when they begin on `view` or on an object below it; nullptr: anywhere.
    void SetPlatformSpecificView(engine::SceneObject* view);

    int MinimumNumberOfTouchesToTrack() const { return _minTouches; }
    void SetMinimumNumberOfTouchesToTrack(int n) { _minTouches = n; }
    int MaximumNumberOfTouchesToTrack() const { return _maxTouches; }
    void SetMaximumNumberOfTouchesToTrack(int n) { _maxTouches = n; }
    float ThresholdUnits() const { return _thresholdUnits; }
    void SetThresholdUnits(float units) { _thresholdUnits = units; }

    // The centre of the tracked touches (screen pixels, origin at the bottom left).
    glm::vec2 Focus() const { return _focus; }
    float FocusX() const { return _focus.x; }
    float FocusY() const { return _focus.y; }
    // How far the focus moved since the gesture's previous update.
    glm::vec2 Delta() const { return _delta; }
    float DeltaX() const { return _delta.x; }
    float DeltaY() const { return _delta.y; }
    int TrackedTouchCount() const { return static_cast<int>(_tracked.size()); }

    // Forgets the tracked touches and rests in Possible, publishing nothing.
    void Reset();

    // One frame of touches (called by the active set).
    void ProcessFrame(const TouchFrame& frame);

protected:
    GestureRecognizer(int minTouches, int maxTouches, float thresholdUnits);

    struct TrackedTouch {
        int id = 0;
        glm::vec2 start{0};
        glm::vec2 position{0};
        engine::TouchPhase phase = engine::TouchPhase::Began;
        double beganAt = 0;
        bool ending() const {
            return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
        }
    };

    // The recogniser's own logic, run after the tracked touches took this frame's phases and
    // positions; touches lifted this frame are still there, marked as ending.
    virtual void OnFrame(const TouchFrame& frame) = 0;
    // Called by Reset, for the recogniser's own state.
    virtual void OnReset() {}

    const std::vector<TrackedTouch>& Tracked() const { return _tracked; }
    // The tracked touches that are still down.
    std::vector<const TrackedTouch*> Held() const;
    // Whether the set of held touches changed this frame (one began or one was lifted).
    bool HeldChanged() const { return _heldChanged; }
    static glm::vec2 CentreOf(const std::vector<const TrackedTouch*>& touches);
    float ThresholdPixels(const TouchFrame& frame) const { return _thresholdUnits * frame.dpi; }

    void SetFocus(glm::vec2 focus) { _focus = focus; }
    void SetDelta(glm::vec2 delta) { _delta = delta; }
    // Moves to `state` and publishes it (the return to Possible is silent).
    void SetState(GestureState state);

private:
    GestureState _state = GestureState::Possible;
    rx::Subject<GestureState> _stateUpdated;
    engine::Ref<engine::SceneObject> _view;
    bool _hasView = false;
    int _minTouches;
    int _maxTouches;
    float _thresholdUnits;
    glm::vec2 _focus{0};
    glm::vec2 _delta{0};
    std::vector<TrackedTouch> _tracked;
    bool _heldChanged = false;
};

}  // namespace gestures
