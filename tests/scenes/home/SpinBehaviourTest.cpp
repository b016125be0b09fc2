#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "scenes/home/component/CircleHitArea.h"
#include "scenes/home/component/SpinBehaviour.h"
#include "support/TestEngine.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"

using vexo::scene::home::component::CircleHitArea;
using vexo::scene::home::component::SpinBehaviour;

namespace {

constexpr glm::vec2 kCentre{640, 360};

// A round wheel in the middle of the screen, spun with the real pointer through the event system.
class SpinRig {
public:
    using AddSpin = std::function<SpinBehaviour&(engine::SceneObject&)>;

    SpinRig(
        float deltaLimit, float deltaReduce, int laps,
        const AddSpin& addSpin = [](engine::SceneObject& o) -> SpinBehaviour& {
            return o.AddComponent<SpinBehaviour>();
        }) {
        auto& e = t.Engine();
        e.Scenes().Register("Main", [](engine::Scene&) {});
        e.Scenes().LoadScene("Main");
        auto& canvas = e.CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>().FitToScreen();
        wheel = &canvas.CreateChild("Wheel");
        auto& tr = wheel->GetTransform();
        tr.SetPivot({0.5f, 0.5f});
        tr.SetSizeDelta({400, 400});
        tr.SetAnchoredPosition(kCentre);
        wheel->AddComponent<CircleHitArea>();
        spin = &addSpin(*wheel);
        spin->glPlFltDeltaLimit = deltaLimit;
        spin->glPlFltDeltaReduce = deltaReduce;
        spin->glPlIntLapsBeforeStopping = laps;
        ui::EventSystem::Instance();
        t.Step();
    }

    static glm::vec2 At(float angleDegrees, float radius = 160) {
        const float a = glm::radians(angleDegrees);
        return kCentre + radius * glm::vec2(std::cos(a), std::sin(a));
    }
    void Down(glm::vec2 p) {
        t->GetInput().QueueMouse(true, p);
        t.Step();
    }
    // Clockwise degrees the wheel turned in the frame of the move.
    float Move(glm::vec2 p) {
        t->GetInput().QueueMouseMove(p);
        return Measure([this] { t.Step(); });
    }
    float Up(glm::vec2 p) {
        t->GetInput().QueueMouse(false, p);
        return Measure([this] { t.Step(); });
    }
    // A press, then a move outwards along the same angle that starts the drag there.
    void BeginDragAt(float angleDegrees) {
        Down(At(angleDegrees, 100));
        Move(At(angleDegrees));
    }
    // Moves round the wheel in `step`-degree steps (negative: clockwise) from `from`; returns the
    // angle reached.
    float DragSteps(float from, float step, int count) {
        for (int i = 1; i <= count; ++i) Move(At(from + step * static_cast<float>(i)));
        return from + step * static_cast<float>(count);
    }
    // The wheel's clockwise turn on screen, in (-180, 180].
    float Turned() const {
        const glm::vec3 x = wheel->GetTransform().LocalRotation() * glm::vec3(1, 0, 0);
        return -glm::degrees(std::atan2(x.y, x.x));
    }
    // Clockwise degrees turned by one more frame.
    float FrameTurn() {
        return Measure([this] { t.Step(); });
    }
    double Now() { return t->GetTime().time(); }

    testing_support::TestEngine t;
    engine::SceneObject* wheel = nullptr;
    SpinBehaviour* spin = nullptr;

private:
    template <typename Fn>
    float Measure(Fn step) {
        const float before = Turned();
        step();
        float d = Turned() - before;
        if (d > 180) d -= 360;
        if (d <= -180) d += 360;
        return d;
    }
};

TEST(SpinBehaviour, ThePointerAngleIsCountedCounterClockwiseFromTheRight) {
    SpinRig rig(30, 2, 3);
    struct Case {
        glm::vec2 offset;
        float angle;
    };
    const Case cases[] = {{{100, 0}, 0},    {{100, 100}, 45},   {{0, 100}, 90},        {{-100, 0}, 180},
                          {{0, -100}, 270}, {{100, -100}, 315}, {{100, -1}, 359.427f}, {{0, 0}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        EXPECT_NEAR(rig.spin->PointerAngle(kCentre + c.offset), c.angle, 0.01f);
    }
}

TEST(SpinBehaviour, ADragTurnsTheWheelByTheShortestDifferenceUpToTheLimit) {
    struct Case {
        float from, to, limit, turn;
    };
    const Case cases[] = {
        {10, 350, 30, 20},                                      // clockwise across the seam
        {10, 350, 5, 5},                                        // capped
        {350, 10, 30, -20},                                     // counter-clockwise across the seam
        {350, 10, 5, -5},   {90, 60, 30, 30}, {10, 350, 0, 0},  // a zero limit: no turn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " limit " << c.limit);
        SpinRig rig(c.limit, 2, 3);
        rig.BeginDragAt(c.from);
        EXPECT_NEAR(rig.Turned(), 0, 1e-3);
        EXPECT_NEAR(rig.Move(SpinRig::At(c.to)), c.turn, 1e-3);
        EXPECT_NEAR(rig.spin->DeltaRotation(), c.turn, 1e-3);
    }
}

TEST(SpinBehaviour, WithAZeroLimitTheWheelNeverTurns) {
    SpinRig rig(0, 2, 3);
    rig.BeginDragAt(0);
    const float end = rig.DragSteps(0, -15, 14);
    rig.Up(SpinRig::At(end));
    for (int i = 0; i < 30; ++i) EXPECT_EQ(rig.FrameTurn(), 0);
    EXPECT_NEAR(rig.Turned(), 0, 1e-4);
}

TEST(SpinBehaviour, AfterTheReleaseTheTurnDecaysFrameByFrame) {
    SpinRig rig(30, 6, 3);  // at 60 frames a second the turn keeps 90 % a frame
    rig.BeginDragAt(0);
    EXPECT_NEAR(rig.Move(SpinRig::At(-10)), 10, 1e-3);
    // The release frame runs the wheel before the pointer is let go.
    EXPECT_EQ(rig.Up(SpinRig::At(-10)), 0);
    float expected = 10;
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(rig.FrameTurn(), expected, 1e-3) << "frame " << i;
        expected *= 0.9f;
    }
    rig.t.StepSeconds(5);
    EXPECT_LT(std::abs(rig.FrameTurn()), 1e-3);
    // 10 by the drag and 10 / 0.1 by the inertia.
    EXPECT_NEAR(rig.Turned(), 110, 0.05);
}

TEST(SpinBehaviour, ADecayOfAWholeFrameOrMoreLeavesOneLastTurn) {
    for (float reduce : {60.0f, 240.0f}) {
        SCOPED_TRACE(reduce);
        SpinRig rig(30, reduce, 3);
        rig.BeginDragAt(0);
        rig.Move(SpinRig::At(-12));
        rig.Up(SpinRig::At(-12));
        EXPECT_NEAR(rig.FrameTurn(), 12, 1e-3);
        for (int i = 0; i < 10; ++i) EXPECT_NEAR(rig.FrameTurn(), 0, 1e-4);
    }
}

TEST(SpinBehaviour, CounterClockwiseTurnsNeverCountTowardsTheLockOut) {
    SpinRig rig(30, 2, 1);
    rig.BeginDragAt(0);
    for (int i = 1; i <= 54; ++i)  // three laps
        ASSERT_NEAR(rig.Move(SpinRig::At(20.0f * static_cast<float>(i))), -20, 1e-3) << "step " << i;
    rig.Up(SpinRig::At(0));
    rig.t.StepSeconds(30);  // and the inertia
    EXPECT_TRUE(rig.spin->glPlBoolCanRotate);
    EXPECT_EQ(rig.spin->CurrentLaps(), 1);

    // Nor do they hold back a clockwise lap: it locks the wheel as soon as on a fresh one.
    rig.BeginDragAt(0);
    int step = 0;
    while (rig.spin->glPlBoolCanRotate && step < 40)
        rig.Move(SpinRig::At(-25.0f * static_cast<float>(++step)));
    EXPECT_EQ(step, 16);
}

// Drags clockwise in 25-degree steps until the wheel locks; returns the step that locked it.
int StepsUntilLocked(SpinRig& rig, int maxSteps) {
    rig.BeginDragAt(0);
    for (int i = 1; i <= maxSteps; ++i) {
        rig.Move(SpinRig::At(-25.0f * static_cast<float>(i)));
        if (!rig.spin->glPlBoolCanRotate) return i;
    }
    return -1;
}

TEST(SpinBehaviour, TheLockOutComesAfterTheAllowedClockwiseLaps) {
    // Each frame of a drag counts the last drag's turn: 25 degrees from the second move on, so
    // the count passes 360 in the frame of the 16th move and 720 in that of the 30th.
    struct Case {
        int laps, lockingStep;
    };
    for (const Case c : {Case{0, 16}, Case{1, 16}, Case{2, 30}}) {
        SCOPED_TRACE(c.laps);
        SpinRig rig(30, 2, c.laps);
        EXPECT_EQ(StepsUntilLocked(rig, 40), c.lockingStep);
        EXPECT_LE(rig.spin->CurrentLaps(), 0);
    }
}

TEST(SpinBehaviour, DuringTheLockOutDragsAreIgnoredTheInertiaRunsOnAndATouchStopsIt) {
    SpinRig rig(30, 2, 1);
    const int locked = StepsUntilLocked(rig, 40);
    ASSERT_EQ(locked, 16);
    const double lockedAt = rig.Now();
    // The finger goes on, the wheel does not.
    float angle = -25.0f * locked;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rig.Move(SpinRig::At(angle -= 25)), 0);
    // Let go: the last turn carries on and decays.
    rig.Up(SpinRig::At(angle));
    const float first = rig.FrameTurn();
    EXPECT_NEAR(first, 25, 1e-3);
    for (int i = 0; i < 10; ++i) rig.FrameTurn();
    const float later = rig.FrameTurn();
    EXPECT_GT(later, 0);
    EXPECT_LT(later, first);
    // A new touch stops it at once, and it stays still after that release.
    rig.BeginDragAt(90);
    EXPECT_EQ(rig.FrameTurn(), 0);
    EXPECT_EQ(rig.Move(SpinRig::At(60)), 0);
    rig.Up(SpinRig::At(60));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rig.FrameTurn(), 0);

    // 22 s after the lock-out began the wheel is free, and laps no longer count.
    rig.t.StepSeconds(lockedAt + 21.9 - rig.Now());
    EXPECT_FALSE(rig.spin->glPlBoolCanRotate);
    rig.t.StepSeconds(0.2);
    EXPECT_TRUE(rig.spin->glPlBoolCanRotate);
    EXPECT_FALSE(rig.spin->CountsRotations());
    rig.BeginDragAt(0);
    for (int i = 1; i <= 72; ++i)  // five laps
        ASSERT_NEAR(rig.Move(SpinRig::At(-25.0f * static_cast<float>(i))), 25, 1e-3) << "step " << i;
    EXPECT_TRUE(rig.spin->glPlBoolCanRotate);
}

// A spin behaviour whose storage outlives it: freed, its bytes are set to a pattern and kept, so
// anything that still writes into the destroyed component shows. One at a time.
class KeptSpin : public SpinBehaviour {
public:
    using SpinBehaviour::SpinBehaviour;

    static void* operator new(std::size_t size) {
        if (size > sizeof(storage) || inUse) throw std::bad_alloc();
        inUse = true;
        return storage;
    }
    static void operator delete(void* p, std::size_t size) noexcept {
        std::memset(p, Freed, size);
        inUse = false;
    }
    static bool InUse() { return inUse; }
    // Whether the freed storage still holds the pattern everywhere.
    static bool Untouched() {
        return std::all_of(std::begin(storage), std::end(storage),
                           [](std::byte b) { return b == std::byte{Freed}; });
    }

private:
    static constexpr unsigned char Freed = 0xA5;
    alignas(SpinBehaviour) static inline std::byte storage[sizeof(SpinBehaviour)];
    static inline bool inUse = false;
};

TEST(SpinBehaviour, ADestroyedWheelEndsItsLockOut) {
    SpinRig rig(30, 2, 1,
                [](engine::SceneObject& o) -> SpinBehaviour& { return o.AddComponent<KeptSpin>(); });
    ASSERT_GT(StepsUntilLocked(rig, 40), 0);
    ASSERT_FALSE(rig.spin->glPlBoolCanRotate);
    rig.t->Destroy(*rig.wheel);
    rig.t.Step();
    ASSERT_FALSE(KeptSpin::InUse()) << "the wheel's spin behaviour is freed";
    rig.t.StepSeconds(23);  // past the lock-out's end
    EXPECT_TRUE(KeptSpin::Untouched()) << "the lock-out's end wrote into the destroyed wheel";
}

}  // namespace
