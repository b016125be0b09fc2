/*
 * Checks the easing curves by calling Evaluate with a curve and a time. The endpoint and clamping
 * test runs over the shared kAll list, so a curve left out of that list escapes it. The other
 * tests compare chosen curves with fixed values and tie the in, out and in-out forms of each
 * listed family to one another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tween/Ease.h"

using tween::Ease;
using tween::Evaluate;

namespace {

const std::vector<Ease> kAll{Ease::Linear,    Ease::InSine,    Ease::OutSine,   Ease::InOutSine,
                             Ease::InQuad,    Ease::OutQuad,   Ease::InOutQuad, Ease::InBack,
                             Ease::OutBack,   Ease::InOutBack, Ease::InCirc,    Ease::OutCirc,
                             Ease::InOutCirc, Ease::InExpo,    Ease::OutExpo,   Ease::InOutExpo};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // The comparison is exact, so a curve has to hit its ends without rounding. The usual
        // exponential formula, 2^(10(t - 1)), gives about 0.001 at time 0, so it can't pass here
        // without special treatment of the ends.
        EXPECT_EQ(Evaluate(e, 0.0), 0.0);
        EXPECT_EQ(Evaluate(e, 1.0), 1.0);
        // Out of range times are clamped.
        EXPECT_EQ(Evaluate(e, -0.5), 0.0);
        EXPECT_EQ(Evaluate(e, 1.5), 1.0);
    }
}

TEST(Ease, KnownMidpoints) {
    struct Case {
        Ease ease;
        double t;
        double expected;
    };
    const std::vector<Case> cases{
        {Ease::Linear, 0.3, 0.3},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InSine, 0.5, 1 - std::sqrt(0.5)},
        {Ease::OutSine, 0.5, std::sqrt(0.5)},
        {Ease::InBack, 0.5, -0.0876975},  // dips below the start
        {Ease::OutBack, 0.5, 1.0876975},  // overshoots the end
        {Ease::InOutBack, 0.5, 0.5},
        {Ease::InOutBack, 0.2, -0.0925557},
        {Ease::InCirc, 0.5, 1 - std::sqrt(0.75)},
        {Ease::OutExpo, 0.5, 0.96875},
        {Ease::InExpo, 0.5, 0.03125},
        {Ease::InOutExpo, 0.5, 0.5},
        {Ease::InOutSine, 0.5, 0.5},
        {Ease::InOutCirc, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6);
    }
}

// Out is In played backwards, and InOut is In squeezed into the first half.
TEST(Ease, OutMirrorsInAndInOutJoinsThem) {
    struct Family {
        Ease in, out, inOut;
        // False for the back family: its in-out curve swings further than a halved InBack. At 0.2
        // it is about -0.0926, while the usual back formula gives InBack(0.4) / 2 as about
        // -0.0497.
        bool inOutFromIn;
    };
    const std::vector<Family> families{{Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
                                       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
                                       {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
                                       {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
                                       {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true}};
    for (const auto& f : families) {
        SCOPED_TRACE(static_cast<int>(f.in));
        for (double t : {0.1, 0.3, 0.45, 0.7, 0.9}) {
            EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-9) << t;
            // Every in-out curve is symmetric about its midpoint.
            EXPECT_NEAR(Evaluate(f.inOut, t), 1 - Evaluate(f.inOut, 1 - t), 1e-9) << t;
            // Checking the first half is enough, as the symmetry above fixes the second. For
            // InOutQuad at 0.3, InQuad(0.6) / 2 = 0.36 / 2 = 0.18.
            if (f.inOutFromIn && t < 0.5) {
                EXPECT_NEAR(Evaluate(f.inOut, t), Evaluate(f.in, 2 * t) / 2, 1e-9) << t;
            }
        }
    }
}
