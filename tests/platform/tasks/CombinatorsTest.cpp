/*
 * Runs several delayed tasks side by side through WhenAll, WhenAny, Timeout and CompletionQueue
 * and checks in which frame each combinator finishes, with what result or error. The workers note
 * their finishing frame in a vector owned by the test, which shows that work left behind by a
 * combinator still runs to its end. A LogCapture that stays empty shows that the errors of such
 * work are dropped. One second is 60 frames, so a one-second task started at frame 0 finishes in
 * frame 60.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TaskTestSupport.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "tasks/Tasks.h"

using tasks::Task;
using tasks_test::FrameNow;
using tasks_test::Witness;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// Waits `seconds`, notes the frame it finished in, then returns `value` (or fails with `error`).
Task<int> Work(double seconds, int value, std::vector<long>* finished, std::string error = "") {
    auto delay = tasks::Delay(seconds);
    co_await delay;
    // Noted before the throw, so a failing task counts as finished too. Callers that don't need
    // the frames pass null.
    if (finished) finished->push_back(FrameNow());
    if (!error.empty()) throw std::runtime_error(error);
    co_return value;
}

Task<void> VoidWork(double seconds, std::vector<long>* finished) {
    auto delay = tasks::Delay(seconds);
    co_await delay;
    finished->push_back(FrameNow());
}

// The witness is a by-value parameter, so it lives in the coroutine frame and its count falls when
// that frame is freed.
Task<void> FailsLate(double seconds, [[maybe_unused]] Witness witness) {
    auto delay = tasks::Delay(seconds);
    co_await delay;
    throw std::runtime_error("late failure");
}

// Moves the tasks in one by one, because a vector built from a braced list would have to copy its
// elements.
template <typename T>
std::vector<T> List(T a, T b, T c) {
    std::vector<T> list;
    list.push_back(std::move(a));
    list.push_back(std::move(b));
    list.push_back(std::move(c));
    return list;
}

}  // namespace

TEST(WhenAll, FinishesWithTheLongestAndKeepsInputOrder) {
    TestEngine t;
    std::vector<long> finished;
    // The delays overlap, so the whole takes 3 s, not 6. Results follow input order (10, 30, 20),
    // while the finishing frames follow time (60, 120, 180).
    auto all = tasks::WhenAll(List(Work(1, 10, &finished), Work(3, 30, &finished), Work(2, 20, &finished)));
    all.Start();
    // One frame short of the longest task's 180.
    t.Step(179);
    EXPECT_FALSE(all.IsDone());
    t.Step();
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Result(), (std::vector<int>{10, 30, 20}));
    EXPECT_EQ(finished, (std::vector<long>{60, 120, 180}));

    std::vector<long> voidFinished;
    auto allVoid = tasks::WhenAll(
        List(VoidWork(1, &voidFinished), VoidWork(3, &voidFinished), VoidWork(2, &voidFinished)));
    allVoid.Start();
    t.StepSeconds(3);
    ASSERT_TRUE(allVoid.IsDone());
    EXPECT_EQ(voidFinished.size(), 3u);
}

TEST(WhenAll, AFailureSurfacesOnceAllFinishedWithTheFirstErrorInInputOrder) {
    TestEngine t;
    std::vector<long> finished;
    // The third task fails first, at frame 60, and the second at frame 90, but the first runs
    // until frame 120. WhenAll waits for it and then reports the second task's error, as that one
    // comes earlier in the input.
    auto all = tasks::WhenAll(List(Work(2, 1, &finished), Work(1.5, 2, &finished, "second failed"),
                                   Work(1, 3, &finished, "third failed")));
    all.Start();
    t.StepSeconds(1.5);
    EXPECT_FALSE(all.IsDone());
    t.StepSeconds(0.5);
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_EQ(finished.size(), 3u);
    try {
        all.Result();
        // Reached only if Result does not throw; FAIL then leaves the test.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "second failed");
    }
}

TEST(WhenAny, GivesTheFirstToFinishAndTheOthersRunOnWithTheirErrorsDropped) {
    TestEngine t;
    LogCapture capture;
    std::vector<long> finished;
    auto any = tasks::WhenAny(
        List(Work(3, 30, &finished), Work(1, 10, &finished), Work(2, 20, &finished, "loser failed")));
    any.Start();
    t.Step(59);
    EXPECT_FALSE(any.IsDone());
    t.Step();
    ASSERT_TRUE(any.IsDone());
    // The index of the winner in the input, then its value.
    EXPECT_EQ(any.Result(), (std::pair<std::size_t, int>{1, 10}));
    // Destroys the combined task while two inputs are still running. They must not depend on it:
    // they finish at frames 120 and 180, and the failure at 120 leaves no log line.
    any = {};
    t.StepSeconds(2);
    EXPECT_EQ(finished, (std::vector<long>{60, 120, 180}));
    EXPECT_TRUE(capture.Lines().empty());

    std::vector<long> voidFinished;
    auto anyVoid = tasks::WhenAny(
        List(VoidWork(2, &voidFinished), VoidWork(3, &voidFinished), VoidWork(0.5, &voidFinished)));
    anyVoid.Start();
    t.StepSeconds(0.5);
    ASSERT_TRUE(anyVoid.IsDone());
    // Void tasks have no value to give, so the result is just the index.
    EXPECT_EQ(anyVoid.Result(), 2u);
}

TEST(WhenAny, FailsWhenTheFirstToFinishFailedAndNeedsATask) {
    TestEngine t;
    // The second task finishes first, at frame 60, with an error. WhenAny takes that as the
    // outcome and does not wait for one of the others to succeed.
    auto any =
        tasks::WhenAny(List(Work(2, 1, nullptr), Work(1, 2, nullptr, "first failed"), Work(3, 3, nullptr)));
    any.Start();
    t.StepSeconds(1);
    ASSERT_TRUE(any.IsFaulted());
    EXPECT_THROW(any.Result(), std::runtime_error);

    // With no input nothing could ever finish, so the task fails inside Start instead of waiting
    // forever.
    auto none = tasks::WhenAny(std::vector<Task<int>>{});
    none.Start();
    ASSERT_TRUE(none.IsFaulted());
    EXPECT_THROW(none.Result(), std::invalid_argument);
}

TEST(Timeout, FailsWithItsOwnErrorWhenTheTimeRunsOutAndTheWorkRunsOn) {
    struct Case {
        std::string name;
        double work, limit;
        bool timesOut;
        long doneFrame, workFrame;
    };
    // The limited task ends at the smaller of the two times: with 2 s of work and a 1 s limit it
    // fails at frame 60, and the work still finishes at frame 120. In the other case both end at
    // frame 60 and the limit has no later effect.
    const std::vector<Case> cases{
        {"runs over", 2, 1, true, 60, 120},
        {"in time", 1, 2, false, 60, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        LogCapture capture;
        std::vector<long> finished;
        auto limited = tasks::Timeout(Work(c.work, 5, &finished), c.limit);
        limited.Start();
        t.Step(static_cast<int>(c.doneFrame) - 1);
        EXPECT_FALSE(limited.IsDone());
        t.Step();
        ASSERT_TRUE(limited.IsDone());
        if (c.timesOut) {
            EXPECT_THROW(limited.Result(), tasks::TimeoutError);
        } else {
            EXPECT_EQ(limited.Result(), 5);
        }
        // Dropping the outer task must not stop the work, whose finishing frame is checked after
        // three more seconds.
        limited = {};
        t.StepSeconds(3);
        EXPECT_EQ(finished, (std::vector<long>{c.workFrame}));
        EXPECT_TRUE(capture.Lines().empty());
    }
}

TEST(Timeout, WorkThatRunsOverAndThenFailsIsDroppedQuietlyAndFreed) {
    TestEngine t;
    LogCapture capture;
    auto live = std::make_shared<int>(0);
    bool caught = false;
    auto limited = tasks::Timeout(FailsLate(2, Witness(live)), 0.5, true);
    limited.Start();
    t.StepSeconds(0.5);
    try {
        limited.Result();
    } catch (const tasks::TimeoutError& e) {
        caught = true;
        EXPECT_DOUBLE_EQ(e.Seconds(), 0.5);
        EXPECT_STREQ(e.what(), "the operation timed out after 0.5 s");
    }
    EXPECT_TRUE(caught);
    limited = {};
    // The Timeout task is gone, but the work is still waiting in its own frame, so one witness
    // remains. It goes when the work fails at 2 s, and nobody is left to see that error.
    EXPECT_EQ(*live, 1);
    t.StepSeconds(2);
    EXPECT_EQ(*live, 0);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(CompletionQueue, HandsOutEveryTaskInTheOrderTheyFinishWithItsIndex) {
    TestEngine t;
    std::vector<long> finished;
    tasks::CompletionQueue<int> queue(
        List(Work(3, 30, &finished), Work(1, 10, &finished), Work(2, 20, &finished)));
    EXPECT_EQ(queue.Remaining(), 3u);
    std::vector<std::pair<std::size_t, int>> order;
    std::vector<long> takenAt;
    // Each Next gives one task for the next finisher, and Remaining tells when to stop asking.
    // Indexes refer to the input, so finishing at 3, 1 and 2 s gives the order 1, 2, 0.
    while (queue.Remaining() > 0) {
        auto next = queue.Next();
        next.Start();
        ASSERT_TRUE(t->StepUntil([&next] { return next.IsDone(); }, 400));
        order.push_back(next.Result());
        takenAt.push_back(FrameNow());
    }
    EXPECT_EQ(order, (std::vector<std::pair<std::size_t, int>>{{1, 10}, {2, 20}, {0, 30}}));
    EXPECT_EQ(takenAt, finished) << "each is handed out in the frame it finished";

    // Tasks that finished before anyone asked are handed out at once, in finishing order.
    tasks::CompletionQueue<int> early(
        List(Work(0.5, 5, nullptr), Work(0.25, 25, nullptr), Work(1, 1, nullptr)));
    // Nobody has called Next yet, so the tasks must already run from the queue's construction.
    // They finish after 0.25, 0.5 and 1 s, which puts index 1 first and index 0 second.
    t.StepSeconds(2);
    auto first = early.Next();
    first.Start();
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Result().first, 1u);
    auto second = early.Next();
    second.Start();
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result().first, 0u);
}

TEST(CompletionQueue, AFailureIsRaisedInItsTurnAndWhatIsLeftRunsOnQuietly) {
    TestEngine t;
    LogCapture capture;
    std::vector<long> finished;
    std::vector<Task<int>> list;
    list.push_back(Work(2, 1, &finished, "slow failure"));
    list.push_back(Work(1, 2, &finished, "first failure"));
    list.push_back(Work(3, 3, &finished));
    {
        // The queue lives only in this block and is destroyed with two tasks unfinished, one of
        // which fails at 2 s.
        tasks::CompletionQueue<int> queue(std::move(list));
        auto next = queue.Next();
        next.Start();
        ASSERT_TRUE(t->StepUntil([&next] { return next.IsDone(); }, 400));
        try {
            next.Result();
            FAIL() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "first failure");
        }
        // A task that failed counts as handed out, like one that succeeded.
        EXPECT_EQ(queue.Remaining(), 2u);
    }
    t.StepSeconds(3);
    EXPECT_EQ(finished.size(), 3u) << "the others ran to their end";
    EXPECT_TRUE(capture.Lines().empty()) << "and their outcomes were dropped";

    tasks::CompletionQueue<int> empty(std::vector<Task<int>>{});
    // Asking an empty queue gives a task that fails with logic_error once started, so callers
    // should check Remaining first.
    auto none = empty.Next();
    none.Start();
    ASSERT_TRUE(none.IsFaulted());
    EXPECT_THROW(none.Result(), std::logic_error);
}
