#pragma once

#include "gestures/GestureRecognizer.h"

namespace gestures {

// A drag of one or more touches. It begins once the touches' centre has moved ThresholdUnits
// from where it was pressed, then executes on every frame in which the centre moves (Delta: the
// movement since the previous update, in pixels), and ends when the touches are lifted. A touch
// put down or lifted while it runs moves the centre without counting as movement.
class PanGestureRecognizer : public GestureRecognizer {
public:
    static constexpr float kDefaultThresholdUnits = 0.2f;

    PanGestureRecognizer() : GestureRecognizer(1, 10, kDefaultThresholdUnits) {}

protected:
    void OnFrame(const TouchFrame& frame) override;
    void OnReset() override { _anchored = false; }

private:
    bool _anchored = false;
    glm::vec2 _start{0};
    glm::vec2 _last{0};
};

}  // namespace gestures
