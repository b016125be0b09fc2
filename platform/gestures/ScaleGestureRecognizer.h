#pragma once

#include "gestures/GestureRecognizer.h"

namespace gestures {

// A pinch of two touches. It begins once the distance between them has changed by
// ThresholdUnits, then executes on every frame in which the distance changes, with
// ScaleMultiplier the ratio of the current distance to the distance at the previous update (at
// Began: to the distance when the second touch came down); it ends when a touch is lifted.
class ScaleGestureRecognizer : public GestureRecognizer {
public:
    static constexpr float kDefaultThresholdUnits = 0.15f;

    ScaleGestureRecognizer() : GestureRecognizer(2, 2, kDefaultThresholdUnits) {}

    float ScaleMultiplier() const { return _multiplier; }

protected:
    void OnFrame(const TouchFrame& frame) override;
    void OnReset() override;

private:
    bool _anchored = false;
    float _startDistance = 0;
    float _previousDistance = 0;
    float _multiplier = 1;
    glm::vec2 _lastFocus{0};
};

}  // namespace gestures
