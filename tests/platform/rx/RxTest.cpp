/*
 * Checks the rx streams by subscribing lambdas that record what reaches them, pushing values by
 * hand and comparing the record. Everything is synchronous: observers have run by the time OnNext,
 * SetValue or Add returns, so no engine or frame stepping is involved. Several subscriptions
 * ignore the Disposable that Subscribe returns and still receive later values, so dropping it does
 * not unsubscribe; the tests that end a subscription by hand call Dispose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

TEST(Subject, DeliversOnlyWhatFollowsTheSubscriptionInSubscriptionOrder) {
    rx::Subject<int> s;
    std::vector<std::string> seen;
    // Nobody listens yet, so this value is lost: a plain subject replays nothing to those who
    // subscribe later.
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
    // Declared before the first subscription, because that observer's lambda captures it by
    // reference and it is assigned only afterwards.
    rx::Disposable second;
    int secondCalls = 0;
    // Runs first within the same OnNext, as delivery follows subscription order, so the second
    // observer is gone before its turn comes.
    s.Subscribe([&](int) { second.Dispose(); });
    second = s.Subscribe([&](int) { ++secondCalls; });
    s.OnNext(1);
    EXPECT_EQ(secondCalls, 0);
}

TEST(ReactiveProperty, CurrentValueOnSubscribeEqualSkippedForcedNotifies) {
    rx::ReactiveProperty<int> p(5);
    std::vector<int> seen;
    p.Subscribe([&](int v) { seen.push_back(v); });
    // Equal to the current value, so nobody is told. The record is then 5 from subscribing, 6 from
    // the change and 6 again from the forced call.
    p.SetValue(5);
    p.SetValue(6);
    p.SetValueAndForceNotify(6);
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 6}));
    std::vector<int> changesOnly;
    // Skip(1) swallows the current value, 6, which the property delivers on subscribing, and
    // leaves just the changes.
    p.AsObservable().Skip(1).Subscribe([&](int v) { changesOnly.push_back(v); });
    p.SetValue(7);
    EXPECT_EQ(changesOnly, (std::vector<int>{7}));
}

TEST(CompositeDisposable, ClearKeepsItUsableAndAddingToADisposedOneDisposesAtOnce) {
    int disposed = 0;
    auto make = [&] { return rx::Disposable::Create([&] { ++disposed; }); };
    rx::CompositeDisposable c;
    c.Add(make());
    // Clear disposes what the composite holds (count 1) but leaves it open, so the next item added
    // stays alive until Dispose.
    c.Clear();
    EXPECT_EQ(disposed, 1);
    c.Add(make());
    EXPECT_EQ(disposed, 1);
    c.Dispose();
    EXPECT_EQ(disposed, 2);
    // A second Dispose adds nothing to the count; the item added after it is disposed inside Add,
    // which takes the count from 2 to 3.
    c.Dispose();
    c.Add(make());
    EXPECT_EQ(disposed, 3);
}

TEST(Operators, WhereSelectTakeMergePairwise) {
    rx::Subject<int> a, b;
    std::vector<std::string> out;
    bool completed = false;
    // Trace: 1 passes, 2 is even and dropped, 3 and 5 pass. The 5 is the third value, so Take
    // completes the chain and 7 never arrives. Neither subject completes, so the completion can
    // come only from Take.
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
    // The first value has no predecessor and gives no pair, so three values make two pairs, each
    // sharing a value with its neighbour.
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
    // An incomplete group is held back until completion: 1, 2, 3 in twos gives {1, 2} alone while
    // the source is open and a final {3} once it completes. Six values in threes leave no empty
    // group at the end, and a count of 0 acts like 1.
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
    // The handlers read Count() while they run, which shows the collection is already changed when
    // the event arrives: 1 during the add, 0 during the remove.
    c.ObserveAdd().Subscribe(
        [&](const auto& e) { log.push_back("add " + e.Value + " n=" + std::to_string(c.Count())); });
    c.ObserveRemove().Subscribe(
        [&](const auto& e) { log.push_back("remove " + e.Value + " n=" + std::to_string(c.Count())); });
    c.ObserveCountChanged().Subscribe([&](int n) { log.push_back("count " + std::to_string(n)); });
    c.Add("p1");
    c.Remove("p1");
    // Removing an absent value returns false and raises no event, so the log below has no entries
    // for it.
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
    // Replacing the value of key 3 raises the replace event and no add event, and the key keeps
    // its place at the front. Key 1 would be in front if the items were sorted by key.
    d.Set(3, "c");
    EXPECT_EQ(d.Items().front().first, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"add 3", "add 1", "replace a>c"}));
}
