/*
 * Checks when a cancelled wait ends, what a forgotten task does with a cancellation, and how
 * callbacks registered on a token behave. A CancellationTokenSource hands out tokens, waits take
 * one as a parameter, and Cancel on the source makes the waiting coroutine throw
 * OperationCanceledError. Time passes only when the test steps its TestEngine, at 60 frames to the
 * second, so the expected frames are exact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TaskTestSupport.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "tasks/Tasks.h"

using tasks::CancellationToken;
using tasks::CancellationTokenSource;
using tasks::Task;
using tasks_test::FrameNow;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// The frame the wait ended in and whether it was cancelled.
Task<std::pair<long, bool>> Outcome(Task<void> wait) {
    bool cancelled = false;
    try {
        // FrameNow is read below, as soon as this resumes, so the result keeps the frame the wait
        // ended in however many frames the test steps afterwards.
        co_await wait;
    } catch (const tasks::OperationCanceledError&) {
        cancelled = true;
    }
    co_return std::pair<long, bool>(FrameNow(), cancelled);
}

// Lets OperationCanceledError escape, unlike Outcome, so the error ends up with whoever runs the
// task.
Task<void> DelayForever(CancellationToken token) {
    auto delay = tasks::Delay(1000, false, token);
    co_await delay;
}

}  // namespace

TEST(Cancellation, ACancelledWaitEndsByTheNextFrameWithOperationCanceledError) {
    enum class When { BeforeTheWait, BetweenFrames, InUpdate, Never };
    struct Case {
        std::string name;
        std::function<Task<void>(CancellationToken)> make;
        When when;
        long frame;  // the wait starts between frames at frame 10; cancellation comes at frame 30
        bool cancelled;
    };
    const auto delay = [](CancellationToken token) { return tasks::Delay(1, false, token); };
    // Cancelling ahead of the wait ends it at once in frame 10. Cancelling after frame 30 is
    // noticed in frame 31, while cancelling in frame 30's update still ends the wait in frame 30.
    // Left alone, the one-second delay takes 60 frames and ends in frame 70.
    const std::vector<Case> cases{
        {"Delay, before it starts", delay, When::BeforeTheWait, 10, true},
        {"Delay, between frames", delay, When::BetweenFrames, 31, true},
        {"Delay, in an update", delay, When::InUpdate, 30, true},
        {"Delay, never", delay, When::Never, 70, false},
        {"DelayFrame, between frames", [](CancellationToken token) { return tasks::DelayFrame(100, token); },
         When::BetweenFrames, 31, true},
        {"WaitUntil, between frames",
         [](CancellationToken token) { return tasks::WaitUntil([] { return false; }, token); },
         When::BetweenFrames, 31, true},
        // Over (in frame 11's end phase) before the cancellation comes.
        {"EndOfFrame, in an update", [](CancellationToken token) { return tasks::EndOfFrame(token); },
         When::InUpdate, 11, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        CancellationTokenSource source;
        t.Step(10);
        if (c.when == When::BeforeTheWait) source.Cancel();
        auto task = Outcome(c.make(source.Token()));
        task.Start();
        if (c.when == When::BetweenFrames || c.when == When::InUpdate) {
            // From frame 10, 20 steps complete frame 30 and the cancellation falls between 30 and
            // 31. With 19 steps frame 29 is complete, and the posted call runs in the update of
            // frame 30.
            t.Step(c.when == When::BetweenFrames ? 20 : 19);
            if (c.when == When::InUpdate)
                t->Post(engine::Phase::Update, [source]() mutable { source.Cancel(); });
            else
                source.Cancel();
        }
        EXPECT_TRUE(t->StepUntil([&task] { return task.IsDone(); }, 200));
        EXPECT_EQ(task.Result(), (std::pair<long, bool>(c.frame, c.cancelled)));
    }
}

TEST(Cancellation, ATaskForgottenAndThenCancelledWritesNoErrorLine) {
    TestEngine t;
    LogCapture capture;
    CancellationTokenSource source;
    // Forget also starts the task. The first step leaves it waiting, and the step after Cancel
    // lets it resume and throw; that error is not logged, while other errors of forgotten tasks
    // are.
    DelayForever(source.Token()).Forget();
    t.Step();
    source.Cancel();
    t.Step();
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(CancellationToken, RegisteredCallbacksRunOnceInOrderAndUnregisterWithTheirRegistration) {
    CancellationTokenSource source;
    const auto token = source.Token();
    std::vector<std::string> calls;
    auto first = token.Register([&] { calls.push_back("first"); });
    // Optional, so that the remover callback can destroy this registration in the middle of
    // Cancel. It comes after the remover in order, so it is gone before its turn.
    std::optional<tasks::CancellationRegistration> removedByFirst;
    auto remover = token.Register([&] {
        calls.push_back("remover");
        removedByFirst.reset();
    });
    removedByFirst = token.Register([&] { calls.push_back("removed during cancel"); });
    {
        // The registration dies at the end of this block, and its callback with it, before
        // anything is cancelled.
        auto dropped = token.Register([&] { calls.push_back("dropped"); });
    }
    EXPECT_FALSE(token.IsCancellationRequested());
    source.Cancel();
    // Runs no callback a second time.
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "remover"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), tasks::OperationCanceledError);

    // The token is already cancelled, so the callback runs inside Register.
    auto late = token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");

    // A token made without a source can never be cancelled; registering on it is allowed, but the
    // callback does not run.
    const CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    auto never = none.Register([&] { calls.push_back("never"); });
    EXPECT_EQ(calls.back(), "late");
}
