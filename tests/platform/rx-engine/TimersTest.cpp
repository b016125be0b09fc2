/*
 * Steps a test engine frame by frame and records when the values of rx::Interval, Timer,
 * EveryUpdate and Countdown arrive. Subscribers append to local vectors or counters, and the
 * checks run once the stepping is done. The expected frame numbers rest on 60 frames a second, a
 * value arriving in the first frame at or after its due time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "rx-engine/Timers.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

TEST(Timers, IntervalTicksOnTheEngineClockAndStopsWhenDisposed) {
    TestEngine t;
    std::vector<long> ticks;
    auto d = rx::Interval(1.0).Subscribe([&](long v) { ticks.push_back(v); });
    // The extra 0.01 s steps past the tick due at 3 s without nearing the one at 4 s.
    t.StepSeconds(3.01);
    EXPECT_EQ(ticks, (std::vector<long>{0, 1, 2}));
    d.Dispose();
    t.StepSeconds(2);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(Timers, TimerWithFirstDelayThenPeriod) {
    TestEngine t;
    std::vector<long> frames;
    // Were the overshoot carried on, the third value would fall due at 32/60 + 0.02 s, which is
    // frame 33.2, and arrive in frame 34.
    rx::Timer(0.5, 0.02).Take(3).Subscribe([&](long) { frames.push_back(t->GetTime().frameCount()); });
    t.StepSeconds(1);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], 30);
    EXPECT_EQ(frames[1], 32) << "0.52 s falls in frame 31.2";
    EXPECT_EQ(frames[2], 33) << "0.54 s falls in frame 32.4: the overshoot at 0.52 s is not carried on";
}

TEST(Timers, PeriodsFallDueOnTheFramesTheirValuesNameWithoutSlipping) {
    // At 60 fps. A value falls due in the first frame at or after subscription + first + n * period;
    // what a frame overshoots is not carried into the next period, and a float period is the
    // decimal it was written as (0.1f is six frames, not seven).
    struct Case {
        const char* name;
        rx::Observable<long> timer;
        std::vector<long> firstFrames;  // frames after the subscription of the first values
        int valuesIn10Seconds;
    };
    // For example, 0.125 s is 7.5 frames, so values fall due at 7.5, 15, 22.5, 30 and 37.5 and
    // arrive in frames 8, 15, 23, 30 and 38. A zero first delay still waits for the next frame,
    // and that value makes 401 out of 400 periods.
    const Case cases[] = {
        {"float 0.1", rx::Interval(0.1f), {6, 12, 18, 24, 30}, 100},
        {"float 0.125", rx::Interval(0.125f), {8, 15, 23, 30, 38}, 80},
        {"double 0.1", rx::Interval(0.1), {6, 12, 18, 24, 30}, 100},
        {"double 0.025 from 0", rx::Timer(0.0, 0.025), {1, 2, 3, 5, 6}, 401},
        {"float 0.2 after float 0.1", rx::Timer(0.1f, 0.2f), {6, 18, 30, 42, 54}, 50},
    };
    for (const Case& c : cases) {
        TestEngine t;
        // Subscribing after a frame has passed shows that delays count from the subscription, not
        // from the engine's start.
        t.Step();
        const long start = t->GetTime().frameCount();
        std::vector<long> frames;
        auto d = c.timer.Subscribe([&](long) { frames.push_back(t->GetTime().frameCount() - start); });
        t.Step(600);
        d.Dispose();
        // Must stop the test here, as the next check reads five elements from the start of
        // `frames`.
        ASSERT_GE(frames.size(), c.firstFrames.size()) << c.name;
        EXPECT_EQ(std::vector<long>(frames.begin(), frames.begin() + 5), c.firstFrames) << c.name;
        EXPECT_EQ(static_cast<int>(frames.size()), c.valuesIn10Seconds) << c.name;
    }
}

TEST(Timers, AValueIsNeverDeliveredTwiceInOneFrame) {
    // A period shorter than a frame falls behind by design: one value a frame, counted on.
    TestEngine t;
    std::vector<long> frames, values;
    // Some 16 periods pass in each frame, yet the values go up by one: the backlog is neither
    // skipped nor delivered in a burst.
    auto d = rx::Interval(0.001).Subscribe([&](long v) {
        frames.push_back(t->GetTime().frameCount());
        values.push_back(v);
    });
    t.Step(5);
    d.Dispose();
    EXPECT_EQ(frames, (std::vector<long>{1, 2, 3, 4, 5}));
    EXPECT_EQ(values, (std::vector<long>{0, 1, 2, 3, 4}));
}

TEST(Timers, SubscriptionsTiedToAnObjectEndWhenItIsDestroyed) {
    TestEngine t;
    auto& obj = t->CreateObject("Owner");
    int frames = 0;
    rx::AddTo(rx::EveryUpdate().Subscribe([&](long) { ++frames; }), obj);
    t.Step(3);
    EXPECT_EQ(frames, 3);
    t->Destroy(obj);
    t.Step(3);
    EXPECT_EQ(frames, 4) << "the destroy frame still updates, later ones do not";
}

// The first value comes after one second, not at once: 3 arrives at 1 s, 2 at 2 s, 1 at 3 s, and
// completion at 4 s. Zero and negative counts yield no value and complete at 1 s.
TEST(Timers, CountdownYieldsItsValuesOnceASecondAndCompletesOneSecondAfterTheLast) {
    struct Case {
        std::int64_t seconds;
        std::vector<std::int64_t> values;
        double completesAt;
    };
    for (const Case& c : {Case{3, {3, 2, 1}, 4.0}, Case{1, {1}, 2.0}, Case{0, {}, 1.0}, Case{-5, {}, 1.0},
                          Case{std::numeric_limits<std::int64_t>::min(), {}, 1.0}}) {
        TestEngine t;
        std::vector<std::int64_t> values;
        // Stays at -1 if completion never comes, which fails the time check below.
        double completedAt = -1;
        rx::Countdown(c.seconds).Subscribe([&](std::int64_t v) { values.push_back(v); }, nullptr,
                                           [&] { completedAt = t->GetTime().time(); });
        // Two seconds beyond completion, so that a surplus value would be recorded too.
        t.StepSeconds(c.completesAt + 2);
        EXPECT_EQ(values, c.values) << c.seconds;
        // The tolerance is a little over one frame (1/60 s, about 0.0167).
        EXPECT_NEAR(completedAt, c.completesAt, 0.02) << c.seconds;
    }
}

TEST(Timers, ACountdownOfAnyLengthCountsDownFromItsOwnValue) {
    // The largest int, the largest int's minutes in seconds, and the largest 64-bit count.
    for (const std::int64_t seconds : {std::int64_t{2'147'483'647}, std::int64_t{2'147'483'647} * 60,
                                       std::numeric_limits<std::int64_t>::max()}) {
        TestEngine t;
        std::vector<std::int64_t> values;
        bool completed = false;
        auto d = rx::Countdown(seconds).Subscribe([&](std::int64_t v) { values.push_back(v); }, nullptr,
                                                  [&] { completed = true; });
        t.StepSeconds(3.01);
        d.Dispose();
        // A count narrowed to 32 bits would fail here for the two larger starts.
        EXPECT_EQ(values, (std::vector<std::int64_t>{seconds, seconds - 1, seconds - 2})) << seconds;
        EXPECT_FALSE(completed) << seconds;
    }
}
