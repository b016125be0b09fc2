/*
 * Steps an engine frame by frame and checks how tweens move values, loop, pause, rewind, complete
 * and die. The fixture owns the engine and one object. A typical test builds a tween with chained
 * setters, advances time, then compares the position with a hand-worked value and asks the handle
 * for its state. Callbacks write into locals captured by reference, so those locals must outlive
 * the frames that run the tween. Frame times of 0.25 and 0.5 are exact in binary, which is why
 * many checks can use plain equality.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "tween/Tweening.h"

using testing_support::TestEngine;
using tween::Ease;
using tween::LoopType;

namespace {

// An engine with one object at the origin; Step(dt) runs one frame of dt seconds.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() : obj(t->CreateObject("Box")) {}

    // The arrow goes through to the engine and runs one frame of dt seconds. With a dot, t.Step(n)
    // runs n frames of the test engine's own length, so t.Step(1) and Step(1) are very different
    // amounts of time.
    void Step(double dt) { t->Step(dt); }
    void StepTimes(int n, double dt) {
        for (int i = 0; i < n; ++i) Step(dt);
    }
    float X() const { return obj.GetTransform().LocalPosition().x; }
    void SetX(float x) { obj.GetTransform().SetLocalPosition({x, 0, 0}); }

    // Must stay above obj: members are initialised in declaration order, and obj is bound to an
    // object that t creates.
    TestEngine t;
    engine::SceneObject& obj;
};

}  // namespace

TEST_F(TweenFixture, AOneSecondLinearMoveEndsExactlyOnTheSixtiethFrameAndCompletesOnce) {
    int completed = 0;
    auto tw = tween::LocalMoveX(obj, 10, 1.0).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // Sixty of these frames make one second, so thirty give half the move: 10 * 30 / 60 = 5.
    t.Step(30);
    EXPECT_NEAR(X(), 5, 1e-4);
    // Now at frame 59, where the linear value is 10 * 59 / 60, about 9.83, so neither the end
    // value nor the callback may have come yet.
    t.Step(29);
    EXPECT_LT(X(), 10);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tw.IsPlaying());
    t.Step(1);
    // Compared exactly: rounding in sixty summed frame times must neither leave the value just
    // short of 10 nor push the end to frame 61.
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tw.IsActive());  // killed on completion
    t.Step(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(X(), 10.0f);
}

TEST_F(TweenFixture, TheDefaultEaseIsOutQuad) {
    tween::LocalMoveX(obj, 10, 1.0);
    StepTimes(2, 0.25);
    // Half the time with out-quad gives 1 - (1 - 0.5)^2 = 0.75, hence 7.5; a linear tween would
    // stand at 5.
    EXPECT_NEAR(X(), 7.5, 1e-5);
}

TEST_F(TweenFixture, ADelayedTweenStartsFromWhereTheObjectIsWhenTheDelayEnds) {
    std::vector<double> started;
    tween::LocalMoveX(obj, 10, 1.0).SetEase(Ease::Linear).SetDelay(0.5).OnStart([&] {
        started.push_back(t->GetTime().time());
    });
    Step(0.25);
    EXPECT_TRUE(started.empty());
    SetX(2);  // moved during the delay
    // Brings the total to 0.5, the end of the delay. The start value 2 is read in this frame and
    // no time is left over to move with, so x is still 2 after it.
    Step(0.25);
    EXPECT_EQ(started, std::vector<double>{0.5});
    EXPECT_EQ(X(), 2.0f);
    Step(0.5);
    // Halfway from 2 to 10 is 6. Had the start been read when the tween was made, this would be 5.
    EXPECT_FLOAT_EQ(X(), 6);
    Step(0.5);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(TweenFixture, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // every quarter second up to 2 s
    };
    // The two types differ at the loop boundary. At 1 s Restart already shows the start of its
    // second loop, 0, while Yoyo shows 10 and turns round. At 2 s no loop follows, so Restart
    // rests on 10 and Yoyo, having come back, on 0.
    const std::vector<Case> cases{
        {LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}},
        {LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}},
    };
    for (const auto& c : cases) {
        TestEngine e;
        auto& box = e->CreateObject("Looping");
        int completed = 0;
        auto tw = tween::LocalMoveX(box, 10, 1.0).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] {
            ++completed;
        });
        std::vector<float> seen;
        for (int i = 0; i < 8; ++i) {
            e->Step(0.25);
            seen.push_back(box.GetTransform().LocalPosition().x);
        }
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
        // Completion belongs to the whole tween, not to each of its two loops.
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(TweenFixture, AnInfiniteLoopKeepsRunningAndCannotBeCompleted) {
    int completed = 0;
    auto tw = tween::LocalMoveX(obj, 10, 0.5).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    // 10.1 s over loops of 0.5 s is 20.2 loops. The extra 0.1 s keeps the count of 20 clear of a
    // boundary, where rounding could give 19.
    t.StepSeconds(10.1);
    EXPECT_TRUE(tw.IsPlaying());
    EXPECT_EQ(tw.CompletedLoops(), 20);
    // Has no effect here: the tween goes on playing and no callback fires.
    tw.Complete();
    t.Step(1);
    EXPECT_TRUE(tw.IsPlaying());
    EXPECT_EQ(completed, 0);
    // Killing with completion ends it, still without a completion (there is no end to reach).
    tw.Kill(true);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenFixture, KillSkipsTheCompletionUnlessAskedToComplete) {
    struct Case {
        bool complete;
        float x;
        int completions;
    };
    // The kill comes at half time. Without completion x stays at 5 and nothing is reported; with
    // it x jumps to 10 and the callback runs once.
    for (const auto& c : {Case{false, 5, 0}, Case{true, 10, 1}}) {
        // Both cases move the same object, so the position left by the first must be cleared
        // before the second tween reads its start.
        SetX(0);
        int completed = 0;
        auto tw = tween::LocalMoveX(obj, 10, 1.0).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
        Step(0.5);
        tw.Kill(c.complete);
        // Enough time for a tween that survived the kill to reach 10, which the first case would
        // show.
        Step(0.5);
        EXPECT_EQ(X(), c.x) << c.complete;
        EXPECT_EQ(completed, c.completions) << c.complete;
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(TweenFixture, KillTweensOfStopsOnlyTheTargetsTweens) {
    auto& other = t->CreateObject("Other");
    float value = 0;
    int valueCompleted = 0;
    // Serves as a target by its address alone; its value is not used. It must live as long as the
    // tween that names it.
    const int marker = 0;
    tween::LocalMoveX(obj, 10, 1.0);
    tween::LocalScale(obj, 2.0f, 1.0);
    auto otherMove = tween::LocalMoveX(other, 10, 1.0).SetEase(Ease::Linear);
    tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0)
        .SetTarget(&marker)
        .OnComplete([&] { ++valueCompleted; });
    Step(0.25);
    const float x = X();
    const auto scale = obj.GetTransform().LocalScale();
    // Returns how many tweens were killed: the move and the scale on obj, but not the move on the
    // other object.
    EXPECT_EQ(tween::KillTweensOf(obj), 2);
    // The second argument completes the tween while killing it, so the value is 1 and the callback
    // has run before another frame is stepped.
    EXPECT_EQ(tween::KillTweensOf(&marker, true), 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(valueCompleted, 1);
    Step(0.25);
    EXPECT_EQ(X(), x);
    EXPECT_EQ(obj.GetTransform().LocalScale(), scale);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalPosition().x, 5);
    EXPECT_TRUE(otherMove.IsPlaying());
    // The killed tweens no longer count, so a repeated call finds none.
    EXPECT_EQ(tween::KillTweensOf(obj), 0);
}

TEST_F(TweenFixture, UnscaledTweensAndCallsRunWhileTheTimeScaleIsZero) {
    // Frames keep running at scale zero, but scaled time stands still. This separates the tweens
    // and calls that follow the scale from those that ignore it.
    t->GetTime().SetTimeScale(0);
    float scaled = 0, unscaled = 0;
    bool scaledCall = false, unscaledCall = false;
    tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0);
    // SetUpdate(true) puts a tween on unscaled time; the last argument of DelayedCall below does
    // the same for a call.
    tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0).SetUpdate(true);
    tween::DelayedCall(0.5, [&] { scaledCall = true; });
    tween::DelayedCall(
        0.5, [&] { unscaledCall = true; }, true);
    // 29 frames are about 0.483 s, just under the delay of 0.5 s; the next frame reaches it.
    t.Step(29);
    EXPECT_FALSE(unscaledCall);
    t.Step(1);
    EXPECT_TRUE(unscaledCall);
    t.Step(30);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FALSE(scaledCall);
    t->GetTime().SetTimeScale(1);
    // The scaled pair stood still at zero, so it needs its full second now, counted from the
    // moment the scale returns.
    t.StepSeconds(1);
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_TRUE(scaledCall);
}

TEST_F(TweenFixture, ATweenOnADestroyedObjectStopsSilently) {
    // A child goes down with its parent, so destroying obj must also stop the tween that moves the
    // child.
    auto& child = obj.CreateChild("Child");
    int completed = 0;
    auto move = tween::LocalMoveX(child, 10, 1.0).OnComplete([&] { ++completed; });
    auto rotate = tween::LocalRotate(obj, glm::vec3(0, 90, 0), 1.0);
    float value = 0;
    // A plain value tween watching the object.
    auto watched = tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0).SetTarget(child);
    Step(0.25);
    t->Destroy(obj);
    Step(0.25);  // destroyed at the end of this frame
    Step(0.25);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(rotate.IsActive());
    EXPECT_FALSE(watched.IsActive());
    // Controls on the dead tweens are harmless too.
    move.Restart();
    move.Complete();
    rotate.Rewind();
    // Together with the earlier frames this is well past one second, so a tween still running
    // would have completed and brought value to 1.
    Step(1);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(value, 1.0f);
}

TEST_F(TweenFixture, AReusableTweenRestartsAfterCompleting) {
    int started = 0, completed = 0;
    // Switching auto-kill off keeps the handle active after completion; without it there would be
    // nothing left to restart.
    auto tw = tween::LocalMoveX(obj, 10, 1.0)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnStart([&] { ++started; })
                  .OnComplete([&] { ++completed; });
    StepTimes(4, 0.25);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_FALSE(tw.IsPlaying());
    tw.Restart();
    // Restart writes the start value at once, before any frame runs, and does not read the current
    // 10 as a new start.
    EXPECT_EQ(X(), 0.0f);  // back at the start value it first read
    EXPECT_TRUE(tw.IsPlaying());
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 5);
    Step(0.5);
    EXPECT_EQ(X(), 10.0f);
    // Each run counts as a start of its own, so the restart fires OnStart a second time.
    EXPECT_EQ(started, 2);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenFixture, PlayingBackwardsReturnsToTheStartAndFiresOnRewind) {
    int rewound = 0, completed = 0;
    auto tw = tween::LocalMoveX(obj, 10, 1.0)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnRewind([&] { ++rewound; })
                  .OnComplete([&] { ++completed; });
    StepTimes(4, 0.25);
    // Starts from the completed end, so a quarter second backwards gives 10 - 2.5 = 7.5.
    tw.PlayBackwards();
    EXPECT_TRUE(tw.IsBackwards());
    EXPECT_TRUE(tw.IsPlaying());
    Step(0.25);
    EXPECT_FLOAT_EQ(X(), 7.5);
    StepTimes(3, 0.25);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(rewound, 1);
    EXPECT_FALSE(tw.IsPlaying());
    // Standing at the start, the tween neither moves further nor reports a second rewind; the
    // count is checked again at the end.
    Step(0.25);
    EXPECT_EQ(X(), 0.0f);
    // And forwards again to the end.
    tw.PlayForward();
    StepTimes(4, 0.25);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(rewound, 1);
}

TEST_F(TweenFixture, PauseHoldsRewindReturnsToTheStartPaused) {
    int rewound = 0;
    auto tw = tween::LocalMoveX(obj, 10, 1.0).SetEase(Ease::Linear).OnRewind([&] { ++rewound; });
    Step(0.25);
    tw.Pause();
    // Paused time is not made up later: x holds at 2.5, and the next playing frame continues to 5
    // rather than 7.5.
    Step(0.25);
    EXPECT_FLOAT_EQ(X(), 2.5);
    EXPECT_FALSE(tw.IsPlaying());
    tw.Play();
    Step(0.25);
    EXPECT_FLOAT_EQ(X(), 5);
    // Sets the value and fires the callback immediately, then leaves the tween paused, as the
    // following frame shows.
    tw.Rewind();
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(rewound, 1);
    Step(0.25);
    EXPECT_EQ(X(), 0.0f);
    tw.Rewind();  // already there
    EXPECT_EQ(rewound, 1);
}

TEST_F(TweenFixture, RotationTakesTheShortestPath) {
    obj.GetTransform().SetLocalEulerAngles({0, 170, 0});
    tween::LocalRotate(obj, glm::vec3(0, -170, 0), 1.0).SetEase(Ease::Linear);
    Step(0.5);
    // Halfway along the short way (20 degrees through 180), not the long way (through 0).
    const glm::quat half = engine::QuatFromEuler({0, 180, 0});
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1; its
    // absolute value ignores the sign.
    EXPECT_NEAR(std::abs(glm::dot(obj.GetTransform().LocalRotation(), half)), 1.0f, 1e-5f);
    Step(0.5);
    const glm::quat end = engine::QuatFromEuler({0, -170, 0});
    EXPECT_NEAR(std::abs(glm::dot(obj.GetTransform().LocalRotation(), end)), 1.0f, 1e-6f);
}

TEST_F(TweenFixture, ValueTweensOfEveryKind) {
    int count = 0;
    glm::vec2 v2{0};
    glm::vec4 v4{0};
    tween::To([&] { return count; }, [&](int v) { count = v; }, 10, 1.0).SetEase(Ease::Linear);
    tween::To([&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2(4, -4), 1.0).SetEase(Ease::Linear);
    tween::To([&] { return v4; }, [&](glm::vec4 v) { v4 = v; }, glm::vec4(1), 1.0).SetEase(Ease::Linear);
    // Moves x and y together and leaves z as it is: a quarter of (2, 4) gives (0.5, 1) with z
    // still 0.
    tween::LocalMoveXY(obj, {2, 4}, 1.0).SetEase(Ease::Linear);
    Step(0.25);
    EXPECT_EQ(count, 3);  // 2.5 rounds up
    EXPECT_EQ(v2, glm::vec2(1, -1));
    EXPECT_EQ(v4, glm::vec4(0.25f));
    EXPECT_EQ(obj.GetTransform().LocalPosition(), glm::vec3(0.5f, 1, 0));
    Step(0.75);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(v2, glm::vec2(4, -4));
    EXPECT_EQ(v4, glm::vec4(1));
}

TEST_F(TweenFixture, ATweenMadeInTheTweensPhaseFirstMovesInTheNextFrame) {
    float late = 0;
    std::vector<float> seenAfterFrames;
    tween::DelayedCall(0.25, [&] {
        // Made while the Tweens phase runs: not advanced again in this phase.
        tween::To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0).SetEase(Ease::Linear);
    });
    // Made in the update phase of a frame: advanced in that same frame's Tweens phase.
    float early = 0;
    // The Update phase comes before the Tweens phase, so this tween gets the whole first frame and
    // stands at 0.25 after it.
    t->Post(engine::Phase::Update, [&] {
        tween::To([&] { return early; }, [&](float v) { early = v; }, 1.0f, 1.0).SetEase(Ease::Linear);
    });
    Step(0.25);
    EXPECT_EQ(late, 0.0f);
    EXPECT_EQ(early, 0.25f);
    // The late tween receives this frame's 0.25 and nothing for the frame it was made in.
    Step(0.25);
    EXPECT_EQ(late, 0.25f);
}

TEST_F(TweenFixture, AFailingCallbackIsLoggedAndKillsOnlyItsTween) {
    testing_support::LogCapture log;
    // Throws on the first update. The exception must not leave Step or keep the other tween from
    // running; it ends up as a log line carrying its message.
    auto failing = tween::LocalMoveX(obj, 10, 1.0).OnUpdate([] { throw std::runtime_error("view gone"); });
    float value = 0;
    auto fine = tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0);
    Step(0.25);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(fine.IsPlaying());
    EXPECT_TRUE(log.Contains("Error: tween: a callback failed, the tween is killed: view gone"));
}

TEST(TweenEngines, EachEngineHasItsOwnTweens) {
    TestEngine first;
    float a = 0;
    tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0);
    EXPECT_EQ(tween::TweenManager::Current().ActiveCount(), 1u);
    {
        // Confined to a block so that the second engine is gone before the first is stepped again.
        TestEngine second;  // now the current engine
        EXPECT_EQ(tween::TweenManager::Current().ActiveCount(), 0u);
        // Ten frames of this engine must not advance a tween that was made under the first.
        second.Step(10);
        EXPECT_EQ(a, 0.0f);
    }
    first.StepSeconds(1);
    EXPECT_EQ(a, 1.0f);
}
