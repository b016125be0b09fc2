/*
 * Replays touch scripts through a real test engine and compares the states a tap recogniser
 * published with the expected list. Scripted touches and waits run whole frames, so a case's
 * timing comes from the number of frames it steps. The table covers tap counts, pauses, long
 * presses and movement; the two tests after it look at what a handler sees at the end of a run and
 * at a finger that was down before the recogniser joined.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GestureRig.h"
#include "gestures/TapGestureRecognizer.h"

using namespace gestures_test;
using testing_support::TestEngine;

namespace {

// At the engine's default 320 dpi a tap may move 0.3 inch = 96 pixels.
struct TapCase {
    // Ends up in the test's name through the lambda at the end of the table, so it must be unique
    // there and hold only letters, digits or underscores.
    const char* name;
    int tapsRequired;
    std::vector<Step> script;
    // Empty means that nothing was published at all, which is not the same as a published
    // "Failed".
    States states;
};

class TapGesture : public testing::TestWithParam<TapCase> {};

TEST_P(TapGesture, PublishesWhatTheScriptMakes) {
    TestEngine t;
    Rig<gestures::TapGestureRecognizer> rig(t);
    rig.gesture->SetNumberOfTapsRequired(GetParam().tapsRequired);
    Play(rig, GetParam().script);
    EXPECT_EQ(rig.states, GetParam().states);
}

// MovedALittle ends 50 across and 20 up, about 54 pixels from its start and under the limit of 96;
// MovedTooFar goes 100. In the last case the first tap counts one and the press that moves 200
// pixels fails; the tap after it is then the first of a new run, so no "Ended" follows.
INSTANTIATE_TEST_SUITE_P(
    Table, TapGesture,
    testing::Values(
        TapCase{"OneTap", 1, {D(1, 100, 100), U(1, 100, 100)}, {"Ended"}},
        TapCase{"OneOfTwoTaps", 2, {D(1, 100, 100), U(1, 100, 100), W(60)}, {}},
        TapCase{"TwoQuickTaps", 2, {D(1, 100, 100), U(1, 100, 100), D(2, 104, 98), U(2, 104, 98)}, {"Ended"}},
        TapCase{
            "ThreeTapsMakeOneDoubleTap",
            2,
            {D(1, 100, 100), U(1, 100, 100), D(1, 100, 100), U(1, 100, 100), D(1, 100, 100), U(1, 100, 100)},
            {"Ended"}},
        TapCase{
            "FourTapsMakeTwoDoubleTaps",
            2,
            {D(1, 9, 9), U(1, 9, 9), D(1, 9, 9), U(1, 9, 9), D(1, 9, 9), U(1, 9, 9), D(1, 9, 9), U(1, 9, 9)},
            {"Ended", "Ended"}},
        // 0.5 s between the taps is more than the 0.4 s a run allows.
        TapCase{"TapsTooFarApart",
                2,
                {D(1, 100, 100), U(1, 100, 100), W(30), D(1, 100, 100), U(1, 100, 100)},
                {}},
        TapCase{"HeldTooLong", 1, {D(1, 100, 100), W(30), U(1, 100, 100)}, {"Failed"}},
        TapCase{"MovedTooFar", 1, {D(1, 100, 100), M(1, 200, 100), U(1, 200, 100)}, {"Failed"}},
        TapCase{"MovedALittle", 1, {D(1, 100, 100), M(1, 150, 120), U(1, 150, 120)}, {"Ended"}},
        TapCase{"AFailedPressStartsTheRunAfresh",
                2,
                {D(1, 100, 100), U(1, 100, 100), D(1, 100, 100), M(1, 300, 100), U(1, 300, 100),
                 D(1, 100, 100), U(1, 100, 100)},
                {"Failed"}}),
    [](const testing::TestParamInfo<TapCase>& info) { return info.param.name; });

TEST(TapGesture, EndsAtTheLastTapsPointWithTheCountBackAtZero) {
    TestEngine t;
    Rig<gestures::TapGestureRecognizer> rig(t);
    rig.gesture->SetNumberOfTapsRequired(2);
    // No real count is -1, so the later check for 0 also shows that the handler ran.
    int countAtEnd = -1;
    rig.onState = [&](gestures::GestureState) { countAtEnd = rig.gesture->TapCount(); };
    rig.Down(1, {100, 100});
    rig.Up(1, {100, 100});
    EXPECT_EQ(rig.gesture->TapCount(), 1);
    rig.Down(1, {120, 90});
    rig.Up(1, {120, 90});
    ASSERT_EQ(rig.states, States{"Ended"});
    EXPECT_EQ(rig.gesture->Focus(), glm::vec2(120, 90));
    EXPECT_EQ(countAtEnd, 0);
    EXPECT_EQ(rig.gesture->State(), gestures::GestureState::Possible);
}

TEST(TapGesture, ATouchThatBeganBeforeTheRecogniserJoinedIsNotATap) {
    TestEngine t;
    // Goes straight to the engine because building the rig adds the recogniser, and this press
    // must have had its frame before that.
    t->GetInput().QueueTouch(1, engine::TouchPhase::Began, {100, 100});
    t.Step();
    Rig<gestures::TapGestureRecognizer> rig(t);
    rig.Up(1, {100, 100});
    rig.Down(2, {100, 100});
    rig.Up(2, {100, 100});
    EXPECT_EQ(rig.states, States{"Ended"});
}

}  // namespace
