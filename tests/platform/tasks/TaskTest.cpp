/*
 * Checks the life of a Task: lazy start, awaiting, errors, destruction while waiting, Forget, and
 * long chains of awaits. The small coroutines at the top are the building blocks; some finish
 * without suspending, others wait on a delay and need the TestEngine stepped. A task runs on
 * Start, when awaited, or on Forget, and its frame belongs to the Task object unless Forget lets
 * it go. Witness counts show when a frame is freed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TaskTestSupport.h"
#include "rx/ReactiveProperty.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "tasks/Tasks.h"

using tasks::Task;
using tasks_test::FrameNow;
using tasks_test::Witness;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

Task<int> Immediate(int v) {
    co_return v;
}

Task<int> Recorded(int v, std::vector<std::string>* log) {
    log->push_back("ran " + std::to_string(v));
    co_return v;
}

Task<int> AfterDelay(double seconds, int v) {
    auto delay = tasks::Delay(seconds);
    co_await delay;
    co_return v;
}

// With 0 seconds it throws without ever suspending, so the failure happens inside Start or Forget.
Task<int> Failing(double seconds, std::string message) {
    if (seconds > 0) {
        auto delay = tasks::Delay(seconds);
        co_await delay;
    }
    throw std::runtime_error(message);
    co_return 0;
}

// Doubles the inner result so that tests can tell its value from the inner one. It catches
// nothing, so an inner error becomes its own.
Task<int> Outer(Task<int> inner, std::vector<std::string>* log) {
    log->push_back("outer started");
    const int v = co_await std::move(inner);
    log->push_back("outer got " + std::to_string(v));
    co_return v * 2;
}

Task<std::string> Catching(Task<int> inner) {
    try {
        co_await inner;
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return std::string("nothing");
}

Task<void> Waiting(double seconds, [[maybe_unused]] Witness witness, bool* resumed) {
    auto delay = tasks::Delay(seconds);
    co_await delay;
    *resumed = true;
}

// Each awaited task finishes without suspending, so a large count makes a long run of awaits
// within one Start.
Task<long> SumOfImmediates(int count) {
    long sum = 0;
    for (int i = 0; i < count; ++i) {
        auto next = Immediate(i);
        sum += co_await next;
    }
    co_return sum;
}

// Holds depth + 1 frames at once, each waiting for the one below, then unwinds them, adding 1 per
// level.
Task<long> Nested(int depth) {
    if (depth == 0) co_return 0;
    auto inner = Nested(depth - 1);
    const long below = co_await inner;
    co_return below + 1;
}

Task<long> SumOfCompletedWhenAll(int count) {
    std::vector<Task<int>> inputs;
    for (int i = 0; i < count; ++i) {
        inputs.push_back(Immediate(1));
        // Finishes each input before WhenAll sees it, so the combined task has nothing to wait
        // for.
        inputs.back().Start();
    }
    auto all = tasks::WhenAll(std::move(inputs));
    const auto values = co_await all;
    long sum = 0;
    for (const int v : values) sum += v;
    co_return sum;
}

Task<long> SumOfPropertyValues(int count, rx::ReactiveProperty<int>* property) {
    long sum = 0;
    for (int i = 0; i < count; ++i) {
        // The property answers with its current value at once, so this await doesn't need a frame
        // either.
        auto first = tasks::ToTask(property->AsObservable());
        sum += co_await first;
    }
    co_return sum;
}

}  // namespace

TEST(Task, RunsNothingUntilStartedAndAnAwaitedTaskStartsWhenAwaited) {
    TestEngine t;
    std::vector<std::string> log;
    auto outer = Outer(Recorded(21, &log), &log);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(outer.IsStarted());
    outer.Start();
    // The order proves the laziness: the inner task was created first but runs only when the outer
    // one awaits it.
    EXPECT_EQ(log, (std::vector<std::string>{"outer started", "ran 21", "outer got 21"}));
    ASSERT_TRUE(outer.IsDone());
    EXPECT_EQ(outer.Result(), 42);
}

TEST(Task, AnErrorReachesTheAwaiterAndResultRethrowsIt) {
    TestEngine t;
    auto failing = Failing(0.5, "disk full");
    // Asking too early gives logic_error, which can't be confused with the runtime_error the task
    // itself ends with.
    EXPECT_THROW(failing.Result(), std::logic_error);  // not finished (not even started)
    failing.Start();
    EXPECT_FALSE(failing.IsDone());
    t.StepSeconds(0.5);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);

    auto catching = Catching(Failing(0.5, "disk full"));
    catching.Start();
    t.StepSeconds(0.5);
    ASSERT_TRUE(catching.IsDone());
    EXPECT_EQ(catching.Result(), "caught disk full");
}

TEST(Task, AwaitingAStartedTaskWaitsForItOrTakesItsValue) {
    TestEngine t;
    std::vector<std::string> log;
    auto slow = AfterDelay(1.0, 7);
    slow.Start();
    // The task is moved in while already running; awaiting it does not restart it, so the result,
    // 2 * 7, is there after the original second.
    auto waitingForSlow = Outer(std::move(slow), &log);
    waitingForSlow.Start();
    EXPECT_FALSE(waitingForSlow.IsDone());
    t.StepSeconds(1.0);
    ASSERT_TRUE(waitingForSlow.IsDone());
    EXPECT_EQ(waitingForSlow.Result(), 14);

    // Here the task is over before it is awaited, and the awaiter takes the stored value inside
    // its own Start.
    auto finished = Immediate(3);
    finished.Start();
    ASSERT_TRUE(finished.IsDone());
    auto waitingForFinished = Outer(std::move(finished), &log);
    waitingForFinished.Start();
    ASSERT_TRUE(waitingForFinished.IsDone());
    EXPECT_EQ(waitingForFinished.Result(), 6);
}

TEST(Task, DestroyingAWaitingTaskFreesItsFrameAndItNeverResumes) {
    TestEngine t;
    auto live = std::make_shared<int>(0);
    bool resumed = false;
    {
        // Destroyed at the end of the block while suspended, which must free the frame and also
        // keep the pending delay from resuming it. The later steps go past the 0.5 s to show that.
        auto waiting = Waiting(0.5, Witness(live), &resumed);
        waiting.Start();
        t.Step();
        EXPECT_EQ(*live, 1);
    }
    EXPECT_EQ(*live, 0);
    t.StepSeconds(1.0);
    EXPECT_FALSE(resumed);
}

TEST(Forget, AnUnhandledErrorIsWrittenOnceAsAnErrorLine) {
    struct Case {
        std::string name;
        double failAfter;
        bool throughAnAwaiter;
    };
    // Covers a failure inside Forget itself, one raised later from the engine, and one that passes
    // through an awaiting parent. In the last case two tasks end with the same error, yet just one
    // line may appear, for the forgotten one.
    const std::vector<Case> cases{
        {"at once", 0, false},
        {"after a delay", 0.5, false},
        {"in an awaited child", 0.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        LogCapture capture;
        std::vector<std::string> log;
        if (c.throughAnAwaiter)
            Outer(Failing(c.failAfter, "boom"), &log).Forget();
        else
            Failing(c.failAfter, "boom").Forget();
        t.StepSeconds(1.0);
        EXPECT_EQ(capture.Count("Error: boom"), 1);
        // The total is checked as well, so the same error can't also show up in another wording.
        EXPECT_EQ(capture.Lines().size(), 1u);
    }
}

TEST(Forget, TheFrameIsFreedWhenTheTaskFinishes) {
    TestEngine t;
    auto live = std::make_shared<int>(0);
    bool resumed = false;
    Waiting(0.5, Witness(live), &resumed).Forget();
    // No Task object is left, so the waiting coroutine keeps its own frame alive until it
    // finishes.
    EXPECT_EQ(*live, 1);
    t.StepSeconds(0.5);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(*live, 0);
}

TEST(Task, LongChainsOfAwaitsThatCompleteAtOnceRunAtAConstantStackDepth) {
    TestEngine t;
    rx::ReactiveProperty<int> property(1);
    constexpr int kCount = 10000;
    // Resuming each awaiter from the task finishing under it (even by symmetric transfer, which
    // g++ does not turn into a jump at -O0) overflows the stack well before these counts.
    constexpr int kLoop = 1000000;
    constexpr int kDepth = 100000;

    auto loop = SumOfImmediates(kLoop);
    loop.Start();
    ASSERT_TRUE(loop.IsDone());
    // The cast makes the multiplication run in long; 1000000 * 999999 does not fit a 32-bit int.
    EXPECT_EQ(loop.Result(), static_cast<long>(kLoop) * (kLoop - 1) / 2);

    auto nested = Nested(kDepth);
    nested.Start();
    ASSERT_TRUE(nested.IsDone());
    // One is added per level above depth 0, so the result equals the depth.
    EXPECT_EQ(nested.Result(), kDepth);

    auto all = SumOfCompletedWhenAll(kCount);
    all.Start();
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Result(), kCount);

    auto values = SumOfPropertyValues(kCount, &property);
    values.Start();
    ASSERT_TRUE(values.IsDone());
    EXPECT_EQ(values.Result(), kCount);
    // The engine was never stepped, so all four chains ran entirely inside their Start calls.
    EXPECT_EQ(FrameNow(), 0);
}
