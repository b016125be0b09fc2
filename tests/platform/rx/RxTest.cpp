#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "rx/AddTo.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Timers.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

TEST(Subject, DeliversOnlyWhatFollowsTheSubscriptionInSubscriptionOrder) {
    rx::Subject<int> s;
    std::vector<std::string> seen;
    s.OnNext(1);
    auto a = s.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    auto b = s.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    s.OnNext(2);
    a.Dispose();
    s.OnNext(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"a2", "b2", "b3"}));
}

TEST(Subject, ACompletedSubjectCompletesLateSubscribersAtOnce) {
    rx::Subject<int> s;
    s.OnCompleted();
    bool completed = false, got = false;
    s.Subscribe([&](int) { got = true; }, nullptr, [&] { completed = true; });
    s.OnNext(1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(got);
}

TEST(Subject, UnsubscribingDuringDeliverySkipsTheRemovedObserver) {
    rx::Subject<int> s;
    rx::Disposable second;
    int secondCalls = 0;
    s.Subscribe([&](int) { second.Dispose(); });
    second = s.Subscribe([&](int) { ++secondCalls; });
    s.OnNext(1);
    EXPECT_EQ(secondCalls, 0);
}

TEST(ReactiveProperty, CurrentValueOnSubscribeEqualSkippedForcedNotifies) {
    rx::ReactiveProperty<int> p(5);
    std::vector<int> seen;
    p.Subscribe([&](int v) { seen.push_back(v); });
    p.SetValue(5);
    p.SetValue(6);
    p.SetValueAndForceNotify(6);
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 6}));
    std::vector<int> changesOnly;
    p.AsObservable().Skip(1).Subscribe([&](int v) { changesOnly.push_back(v); });
    p.SetValue(7);
    EXPECT_EQ(changesOnly, (std::vector<int>{7}));
}

TEST(CompositeDisposable, ClearKeepsItUsableAndAddingToADisposedOneDisposesAtOnce) {
    int disposed = 0;
    auto make = [&] { return rx::Disposable::Create([&] { ++disposed; }); };
    rx::CompositeDisposable c;
    c.Add(make());
    c.Clear();
    EXPECT_EQ(disposed, 1);
    c.Add(make());
    EXPECT_EQ(disposed, 1);
    c.Dispose();
    EXPECT_EQ(disposed, 2);
    c.Dispose();
    c.Add(make());
    EXPECT_EQ(disposed, 3);
}

TEST(Operators, WhereSelectTakeMergePairwise) {
    rx::Subject<int> a, b;
    std::vector<std::string> out;
    bool completed = false;
    rx::Observable<int>::Merge({a.AsObservable(), b.AsObservable()})
        .Where([](int v) { return v % 2 == 1; })
        .Select([](int v) { return std::to_string(v); })
        .Take(3)
        .Subscribe([&](const std::string& s) { out.push_back(s); }, nullptr, [&] { completed = true; });
    a.OnNext(1);
    b.OnNext(2);
    b.OnNext(3);
    a.OnNext(5);
    a.OnNext(7);
    EXPECT_EQ(out, (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_TRUE(completed);
    std::vector<std::pair<int, int>> pairs;
    a.AsObservable().Pairwise().Subscribe([&](auto p) { pairs.push_back(p); });
    a.OnNext(1);
    a.OnNext(2);
    a.OnNext(3);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
}

TEST(Operators, BufferGroupsWithoutOverlapAndHandsOnTheRestAtCompletion) {
    struct Case {
        int count;
        std::vector<int> values;
        bool complete;
        std::vector<std::vector<int>> groups;
    };
    const Case cases[] = {
        {2, {1, 2, 3, 4}, false, {{1, 2}, {3, 4}}},
        {2, {1, 2, 3}, false, {{1, 2}}},
        {2, {1, 2, 3}, true, {{1, 2}, {3}}},
        {3, {1, 2, 3, 4, 5, 6}, true, {{1, 2, 3}, {4, 5, 6}}},
        {0, {7, 8}, false, {{7}, {8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        rx::Subject<int> s;
        std::vector<std::vector<int>> groups;
        bool completed = false;
        s.AsObservable().Buffer(c.count).Subscribe([&](const std::vector<int>& g) { groups.push_back(g); },
                                                   nullptr, [&] { completed = true; });
        for (int v : c.values) s.OnNext(v);
        if (c.complete) s.OnCompleted();
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(completed, c.complete);
    }
}

TEST(ReactiveCollection, EventsFollowTheChange) {
    rx::ReactiveCollection<std::string> c;
    std::vector<std::string> log;
    c.ObserveAdd().Subscribe(
        [&](const auto& e) { log.push_back("add " + e.Value + " n=" + std::to_string(c.Count())); });
    c.ObserveRemove().Subscribe(
        [&](const auto& e) { log.push_back("remove " + e.Value + " n=" + std::to_string(c.Count())); });
    c.ObserveCountChanged().Subscribe([&](int n) { log.push_back("count " + std::to_string(n)); });
    c.Add("p1");
    c.Remove("p1");
    EXPECT_FALSE(c.Remove("missing"));
    EXPECT_EQ(log, (std::vector<std::string>{"add p1 n=1", "count 1", "remove p1 n=0", "count 0"}));
}

TEST(ReactiveDictionary, KeepsInsertionOrderAndReportsReplacements) {
    rx::ReactiveDictionary<int, std::string> d;
    std::vector<std::string> log;
    d.ObserveAdd().Subscribe([&](const auto& e) { log.push_back("add " + std::to_string(e.Key)); });
    d.ObserveReplace().Subscribe(
        [&](const auto& e) { log.push_back("replace " + e.OldValue + ">" + e.NewValue); });
    d.Set(3, "a");
    d.Set(1, "b");
    d.Set(3, "c");
    EXPECT_EQ(d.Items().front().first, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"add 3", "add 1", "replace a>c"}));
}

TEST(Timers, IntervalTicksOnTheEngineClockAndStopsWhenDisposed) {
    TestEngine t;
    std::vector<long> ticks;
    auto d = rx::Interval(1.0).Subscribe([&](long v) { ticks.push_back(v); });
    t.StepSeconds(3.01);
    EXPECT_EQ(ticks, (std::vector<long>{0, 1, 2}));
    d.Dispose();
    t.StepSeconds(2);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(Timers, TimerWithFirstDelayThenPeriod) {
    TestEngine t;
    std::vector<long> frames;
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
    const Case cases[] = {
        {"float 0.1", rx::Interval(0.1f), {6, 12, 18, 24, 30}, 100},
        {"float 0.125", rx::Interval(0.125f), {8, 15, 23, 30, 38}, 80},
        {"double 0.1", rx::Interval(0.1), {6, 12, 18, 24, 30}, 100},
        {"double 0.025 from 0", rx::Timer(0.0, 0.025), {1, 2, 3, 5, 6}, 401},
        {"float 0.2 after float 0.1", rx::Timer(0.1f, 0.2f), {6, 18, 30, 42, 54}, 50},
    };
    for (const Case& c : cases) {
        TestEngine t;
        t.Step();
        const long start = t->GetTime().frameCount();
        std::vector<long> frames;
        auto d = c.timer.Subscribe([&](long) { frames.push_back(t->GetTime().frameCount() - start); });
        t.Step(600);
        d.Dispose();
        ASSERT_GE(frames.size(), c.firstFrames.size()) << c.name;
        EXPECT_EQ(std::vector<long>(frames.begin(), frames.begin() + 5), c.firstFrames) << c.name;
        EXPECT_EQ(static_cast<int>(frames.size()), c.valuesIn10Seconds) << c.name;
    }
}

TEST(Timers, AValueIsNeverDeliveredTwiceInOneFrame) {
    // A period shorter than a frame falls behind by design: one value a frame, counted on.
    TestEngine t;
    std::vector<long> frames, values;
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
        double completedAt = -1;
        rx::Countdown(c.seconds).Subscribe([&](std::int64_t v) { values.push_back(v); }, nullptr,
                                           [&] { completedAt = t->GetTime().time(); });
        t.StepSeconds(c.completesAt + 2);
        EXPECT_EQ(values, c.values) << c.seconds;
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
        EXPECT_EQ(values, (std::vector<std::int64_t>{seconds, seconds - 1, seconds - 2})) << seconds;
        EXPECT_FALSE(completed) << seconds;
    }
}
