/*
 * Computes each curve directly from the time fraction, without state. The ends are answered before
 * the switch because the exponential formulas miss them: InExpo would start at 2^-10, about 0.001,
 * not 0. Most in-out curves squeeze the ease-in into the first half and its mirror image into the
 * second, meeting at 0.5.
 */
#include "tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {
namespace {

// Sets how far the back curves overshoot: with it InBack dips to about -0.1 near t = 0.42.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

}  // namespace

double Evaluate(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using std::numbers::pi;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which mirrors InBack: at t = 0.5 the result is already about
            // 1.09.
            const double u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5) {
                const double u = 2 * t;
                return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            }
            // u runs from -1 to 0 here, as in OutBack; adding 2 and halving lifts the result into
            // the upper half.
            const double u = 2 * t - 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
        case Ease::InExpo:
            return std::pow(2, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    }
    // Reached only by a value that is none of the enumerators, which then behaves as linear.
    return t;
}

}  // namespace tween
