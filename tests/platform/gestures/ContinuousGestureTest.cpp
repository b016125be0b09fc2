/*
 * Feeds scripted touches to the pan, pinch and long press recognizers and compares the states they
 * publish with the expected names. A rig joins a recognizer to a test engine, collects each state
 * and calls onState, where the cases read values that belong to that moment. Distances are in
 * pixels but thresholds are in inches, so the screen density decides when a gesture begins. Time
 * passes only as the engine steps, which makes the long press durations exact in frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GestureRig.h"
#include "gestures/LongPressGestureRecognizer.h"
#include "gestures/PanGestureRecognizer.h"
#include "gestures/ScaleGestureRecognizer.h"

using namespace gestures_test;
using testing_support::TestEngine;

namespace {

// At the engine's default 320 dpi: a pan begins after 0.2 inch = 64 pixels, a pinch after a
// change of 0.15 inch = 48 pixels, a long press fails after 0.35 inch = 112 pixels.

struct PanCase {
    const char* name;
    std::vector<Step> script;
    States states;
    std::vector<glm::vec2> deltas;  // at each Began and Executing
};

class PanGesture : public testing::TestWithParam<PanCase> {};

TEST_P(PanGesture, PublishesWhatTheScriptMakes) {
    TestEngine t;
    Rig<gestures::PanGestureRecognizer> rig(t);
    std::vector<glm::vec2> deltas;
    // The delta is read while the state is being published, because the next update replaces it.
    // Ended is left out, so the list has one entry per Began or Executing.
    rig.onState = [&](gestures::GestureState s) {
        if (s == gestures::GestureState::Began || s == gestures::GestureState::Executing)
            deltas.push_back(rig.gesture->Delta());
    };
    Play(rig, GetParam().script);
    EXPECT_EQ(rig.states, GetParam().states);
    EXPECT_EQ(deltas, GetParam().deltas);
}

// 60 pixels stay below the threshold of 64. In the second row the total reaches 70 at x = 170, yet
// the first delta is 20, the step from 150. In the third, touches at 200 and 400 have their centre
// at 300; moving one to 210 shifts it to 305, a delta of 5. Adding or lifting the second touch
// moves the centre without counting as a drag.
INSTANTIATE_TEST_SUITE_P(
    Table, PanGesture,
    testing::Values(PanCase{"BelowTheThreshold", {D(1, 100, 100), M(1, 160, 100), U(1, 160, 100)}, {}, {}},
                    PanCase{"BeginsPastTheThresholdThenExecutesPerMove",
                            {D(1, 100, 100), M(1, 150, 100), M(1, 170, 100), M(1, 180, 100), W(3),
                             M(1, 180, 95), U(1, 180, 95)},
                            {"Began", "Executing", "Executing", "Ended"},
                            {{20, 0}, {10, 0}, {0, -5}}},
                    PanCase{"ASecondTouchMovesTheCentreWithoutAnUpdate",
                            {D(1, 100, 100), M(1, 200, 100), D(2, 400, 100), M(1, 210, 100), U(2, 400, 100),
                             M(1, 220, 100), U(1, 220, 100)},
                            {"Began", "Executing", "Executing", "Ended"},
                            {{100, 0}, {5, 0}, {10, 0}}}),
    [](const testing::TestParamInfo<PanCase>& info) { return info.param.name; });

TEST(PanGesture, TheThresholdFollowsTheScreensDensity) {
    TestEngine t;
    // At 160 dpi the threshold is 0.2 * 160 = 32 pixels, so a move of 40 begins the pan; at the
    // default density it would not.
    t->GetScreen().SetDpi(160);
    Rig<gestures::PanGestureRecognizer> rig(t);
    Play(rig, {D(1, 100, 100), M(1, 140, 100)});
    EXPECT_EQ(rig.states, States{"Began"});
}

TEST(ScaleGesture, MultiplierIsTheRatioOfTheDistanceToThePreviousUpdates) {
    TestEngine t;
    Rig<gestures::ScaleGestureRecognizer> rig(t);
    std::vector<float> multipliers;
    // Every state is recorded here, Ended included, hence four entries of which three are checked.
    rig.onState = [&](gestures::GestureState) { multipliers.push_back(rig.gesture->ScaleMultiplier()); };
    rig.Down(1, {100, 100});
    rig.Down(2, {300, 100});
    rig.Move(2, {340, 100});  // 40 pixels: not yet
    EXPECT_TRUE(rig.states.empty());
    // The distance has grown by 60, past the threshold of 48. The multiplier is 260 / 200 = 1.3,
    // measured from the starting distance and not from the 240 of the move that published nothing.
    rig.Move(2, {360, 100});  // 260 from 200
    rig.Move(2, {386, 100});  // 286 from 260
    rig.Frames(2);
    rig.Move(1, {186, 100});  // 200 from 286
    rig.Up(2, {300, 100});
    EXPECT_EQ(rig.states, (States{"Began", "Executing", "Executing", "Ended"}));
    ASSERT_EQ(multipliers.size(), 4u);
    EXPECT_FLOAT_EQ(multipliers[0], 1.3f);
    EXPECT_FLOAT_EQ(multipliers[1], 1.1f);
    EXPECT_FLOAT_EQ(multipliers[2], 200.0f / 286.0f);
    // The centre is (186 + 386) / 2 = 286, so the position given with the release, x = 300, does
    // not enter into it.
    EXPECT_FLOAT_EQ(rig.gesture->Focus().x, 286);  // between 186 and 386
}

TEST(ScaleGesture, OneTouchPinchesNothing) {
    TestEngine t;
    Rig<gestures::ScaleGestureRecognizer> rig(t);
    Play(rig, {D(1, 100, 100), M(1, 400, 400), M(1, 100, 400), U(1, 100, 400)});
    EXPECT_TRUE(rig.states.empty());
}

struct LongPressCase {
    const char* name;
    std::vector<Step> script;
    States states;
};

// The distance limit applies only before the press begins. The wobble of 100 by 40 pixels is about
// 107.7, under 112, while a move of 113 fails. A failed press publishes nothing more until a new
// touch comes down, even if it returns to its start and is held. Once begun, a move of any length
// counts as Executing.
class LongPressGesture : public testing::TestWithParam<LongPressCase> {};

TEST_P(LongPressGesture, PublishesWhatTheScriptMakes) {
    TestEngine t;
    Rig<gestures::LongPressGestureRecognizer> rig(t);
    Play(rig, GetParam().script);
    EXPECT_EQ(rig.states, GetParam().states);
}

// 0.6 s is 36 frames at 60 a second: the press comes down in one frame and begins 36 later.
INSTANTIATE_TEST_SUITE_P(
    Table, LongPressGesture,
    testing::Values(
        LongPressCase{"ReleasedJustBefore", {D(1, 100, 100), W(34), U(1, 100, 100)}, {}},
        LongPressCase{"HeldLongEnough", {D(1, 100, 100), W(36)}, {"Began"}},
        LongPressCase{"MovesAfterItBegan",
                      {D(1, 100, 100), W(36), M(1, 400, 300), W(2), M(1, 410, 300), U(1, 410, 300)},
                      {"Began", "Executing", "Executing", "Ended"}},
        LongPressCase{"WobbleWithinTheThreshold", {D(1, 100, 100), M(1, 200, 140), W(36)}, {"Began"}},
        LongPressCase{"MovedTooFarFirst",
                      {D(1, 100, 100), M(1, 213, 100), W(60), M(1, 100, 100), U(1, 100, 100)},
                      {"Failed"}},
        LongPressCase{"AFailedPressDoesNotSpoilTheNext",
                      {D(1, 100, 100), M(1, 300, 100), U(1, 300, 100), D(1, 100, 100), W(36)},
                      {"Failed", "Began"}}),
    [](const testing::TestParamInfo<LongPressCase>& info) { return info.param.name; });

TEST(LongPressGesture, BeginsOnTheFrameTheDurationIsReachedAtAnyFrameRate) {
    // 0.6 s is 36 frames at 60 and 18 at 30, but 14.4 at 24, where the press has to wait for frame
    // 15, at 0.625 s.
    for (double fps : {60.0, 30.0, 24.0}) {
        TestEngine t;
        Rig<gestures::LongPressGestureRecognizer> rig(t);
        // The touch is queued, so the step below takes it in with the frame length under test.
        rig.Queue(1, engine::TouchPhase::Began, {100, 100});
        t->Step(1 / fps);
        const double down = t->GetTime().unscaledTime();
        while (rig.states.empty() && t->GetTime().unscaledTime() < down + 2) t->Step(1 / fps);
        const double held = t->GetTime().unscaledTime() - down;
        EXPECT_GE(held, 0.6 - 1e-9) << fps;
        // Together the bounds allow only the first frame at or after 0.6 s. The 1e-9 absorbs
        // rounding in the summed frame times, and taking it off the upper bound also rules out a
        // press that begins one whole frame late.
        EXPECT_LT(held, 0.6 + 1 / fps - 1e-9) << fps;
    }
}

}  // namespace
