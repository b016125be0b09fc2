/*
 * Checks the two bridges between tasks and rx streams: ToTask, which awaits the first value of a
 * stream, and ToObservable, which publishes the outcome of a task. Values are pushed by hand and
 * frames stepped by hand, which shows whether a result is there at once or only after the next
 * step. The line drawn is that a stream answering during Start finishes the task there, while a
 * later push resumes it from the engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TaskTestSupport.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "tasks/Tasks.h"

using tasks::Task;
using tasks_test::FrameNow;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// The error text is taken by value, so it lives in the coroutine frame through the wait; an empty
// text means success.
Task<int> Later(double seconds, int value, std::string error) {
    auto delay = tasks::Delay(seconds);
    co_await delay;
    if (!error.empty()) throw std::runtime_error(error);
    co_return value;
}

Task<long> FrameOfFirst(rx::Observable<int> source) {
    auto first = tasks::ToTask(std::move(source));
    co_await first;
    co_return FrameNow();
}

}  // namespace

TEST(ToTask, TakesTheFirstValueAndResumesInTheComingTimersPhase) {
    TestEngine t;
    rx::Subject<int> subject;
    auto first = tasks::ToTask(subject.AsObservable());
    first.Start();
    t.Step(5);
    EXPECT_TRUE(subject.HasObservers());
    subject.OnNext(7);
    // Ignored: the first value settled the outcome and ended the subscription, as HasObservers
    // shows before the task has even resumed.
    subject.OnNext(8);
    EXPECT_FALSE(first.IsDone());  // never from inside the code that pushed the value
    EXPECT_FALSE(subject.HasObservers());
    t.Step();
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Result(), 7);

    auto frame = FrameOfFirst(subject.AsObservable());
    frame.Start();
    // Six frames are done, so this runs in frame 7. The lambda pushes through its own copy of the
    // subject, which shares its observers with the original.
    t->Post(engine::Phase::Update, [subject] { subject.OnNext(1); });
    t.Step();
    ASSERT_TRUE(frame.IsDone());
    EXPECT_EQ(frame.Result(), 7);  // pushed in frame 7's update, resumed in its timers phase
}

TEST(ToTask, ACurrentValueFinishesAtOnceAndEndsWithoutValueOrWithErrorFail) {
    TestEngine t;
    rx::ReactiveProperty<int> property(3);
    // A property delivers its current value on subscribing, so the task is done without a single
    // step.
    auto current = tasks::ToTask(property.AsObservable());
    current.Start();
    ASSERT_TRUE(current.IsDone());
    EXPECT_EQ(current.Result(), 3);

    // A stream of Unit that ends without a value still counts as success, since there is nothing
    // to return. The empty stream of int below fails instead, because there is no int to give.
    rx::Subject<rx::Unit> closing;
    auto completed = tasks::ToTask(closing.AsObservable());
    completed.Start();
    closing.OnCompleted();
    t.Step();
    EXPECT_TRUE(completed.IsDone());
    EXPECT_FALSE(completed.IsFaulted());

    auto empty = tasks::ToTask(rx::Observable<int>::Empty());
    empty.Start();
    ASSERT_TRUE(empty.IsFaulted());
    EXPECT_THROW(empty.Result(), std::runtime_error);

    rx::Subject<int> failing;
    auto failed = tasks::ToTask(failing.AsObservable());
    failed.Start();
    // The error keeps its type on the way through. An out_of_range is not a runtime_error, so it
    // can't be mistaken for the failure of an empty stream.
    failing.OnError(std::make_exception_ptr(std::out_of_range("no such page")));
    t.Step();
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::out_of_range);
}

TEST(ToObservable, DeliversTheOutcomeToEarlyAndLateSubscribers) {
    TestEngine t;
    LogCapture capture;
    std::vector<std::string> seen;
    auto stream = tasks::ToObservable(Later(0.5, 9, ""));
    stream.Subscribe([&](const int& v) { seen.push_back("early " + std::to_string(v)); }, nullptr,
                     [&] { seen.push_back("early done"); });
    t.StepSeconds(0.5);
    // The task is long finished, yet the value and the completion arrive during Subscribe; the
    // outcome is kept and the task is not run again.
    stream.Subscribe([&](const int& v) { seen.push_back("late " + std::to_string(v)); }, nullptr,
                     [&] { seen.push_back("late done"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"early 9", "early done", "late 9", "late done"}));

    std::string error;
    auto failing = tasks::ToObservable(Later(0.5, 0, "upload refused"));
    // The failure goes to the error handler as an exception_ptr, and since it is delivered there,
    // no error line is logged.
    failing.Subscribe([](const int&) {},
                      [&](std::exception_ptr e) {
                          try {
                              std::rethrow_exception(e);
                          } catch (const std::runtime_error& x) {
                              error = x.what();
                          }
                      });
    t.StepSeconds(0.5);
    EXPECT_EQ(error, "upload refused");
    EXPECT_TRUE(capture.Lines().empty());

    bool unit = false;
    // A task without a value is published as a Unit. The stream is a temporary that dies with this
    // statement, and the delivery in the next frame still happens.
    tasks::ToObservable(tasks::NextFrame()).Subscribe([&](const rx::Unit&) { unit = true; });
    t.Step();
    EXPECT_TRUE(unit);
}
