#pragma once

namespace tween {

// Easing curves: how a tween's progress (0..1 of its time) maps to the progress of its value.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    InOutBack,
    InCirc,
    OutCirc,
    InOutCirc,
    InExpo,
    OutExpo,
    InOutExpo,
};

// The eased progress at time fraction `t`. 0 maps to 0 and 1 to 1 exactly; t is clamped to 0..1
// (the back curves leave 0..1 in between).
double Evaluate(Ease ease, double t);

}  // namespace tween
