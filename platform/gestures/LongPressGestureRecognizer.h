#pragma once

#include "gestures/GestureRecognizer.h"

namespace gestures {

// A press held for MinimumDurationSeconds without moving more than ThresholdUnits. It then
// begins (focus where the touch is), executes on every frame in which the touch moves (no limit
// now), and ends when it is lifted. A touch that moves too far first publishes Failed, and the
// recogniser rests until it is lifted.
class LongPressGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kDefaultMinimumDurationSeconds = 0.6;
    static constexpr float kDefaultThresholdUnits = 0.35f;

    LongPressGestureRecognizer() : GestureRecognizer(1, 1, kDefaultThresholdUnits) {}

    double MinimumDurationSeconds() const { return _minimumDuration; }
    void SetMinimumDurationSeconds(double seconds) { _minimumDuration = seconds; }

protected:
    void OnFrame(const TouchFrame& frame) override;
    void OnReset() override { _anchored = false; }

private:
    double _minimumDuration = kDefaultMinimumDurationSeconds;
    bool _anchored = false;
    glm::vec2 _start{0};
    double _startTime = 0;
    glm::vec2 _last{0};
};

}  // namespace gestures
