/*
 * Starts one coroutine for each kind of wait, destroys the engine under them, and checks that
 * their frames are freed and not resumed. Every coroutine keeps a Witness in its frame, and the
 * test reads *live as the number still alive. The counters show which waits ended normally before
 * the engine went. A subject, a token source and one task are declared outside the engine's block,
 * so they can be used after it is gone.
 */
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <vector>

#include "TaskTestSupport.h"
#include "rx/Subject.h"
#include "support/TestEngine.h"
#include "tasks/Tasks.h"

using tasks::CancellationToken;
using tasks::Task;
using tasks_test::Witness;
using testing_support::TestEngine;

namespace {

// Both parameters live in the coroutine frame until it is destroyed, so freeing this frame also
// releases the awaited task. Witness is never read; its lifetime is what counts.
Task<void> Awaits(Task<void> wait, [[maybe_unused]] Witness witness, int* resumed) {
    co_await wait;
    ++*resumed;
}

Task<int> Valued(Task<void> wait, [[maybe_unused]] Witness witness, int* resumed, int value) {
    co_await wait;
    ++*resumed;
    co_return value;
}

template <typename T>
Task<void> AwaitsValue(Task<T> wait, [[maybe_unused]] Witness witness, int* resumed) {
    co_await wait;
    ++*resumed;
}

Task<void> TimesOut(Task<int> limited, [[maybe_unused]] Witness witness, int* timedOut) {
    try {
        co_await limited;
    } catch (const tasks::TimeoutError&) {
        ++*timedOut;
    }
}

Task<void> AwaitsStream(rx::Observable<int> source, [[maybe_unused]] Witness witness, int* resumed) {
    auto first = tasks::ToTask(std::move(source));
    co_await first;
    ++*resumed;
}

// The job cannot finish before `gate` opens.
Task<void> AwaitsWorker(Witness witness, std::shared_ptr<std::latch> gate, int* resumed) {
    // The closure copies the witness and the shared latch, so the job can outlast this frame, and
    // the witness count stays up until the closure itself is destroyed.
    auto work = tasks::RunOnWorker([witness, gate] {
        gate->wait();
        return 1;
    });
    co_await work;
    ++*resumed;
}

// None of the three waits comes due in the few frames the test steps, so neither WhenAll nor
// WhenAny over them finishes.
std::vector<Task<void>> Waits(const std::shared_ptr<int>& live, int* resumed) {
    std::vector<Task<void>> list;
    list.push_back(Awaits(tasks::Delay(10), Witness(live), resumed));
    list.push_back(Awaits(tasks::DelayFrame(1000), Witness(live), resumed));
    list.push_back(Awaits(tasks::WaitUntil([] { return false; }), Witness(live), resumed));
    return list;
}

}  // namespace

TEST(Teardown, AnEngineGoingWithSuspendedTasksFreesThemWithoutResumingThem) {
    auto live = std::make_shared<int>(0);
    int resumed = 0;
    int timedOut = 0;
    auto gate = std::make_shared<std::latch>(1);
    rx::Subject<int> outlivesTheEngine;
    tasks::CancellationTokenSource source;
    Task<void> heldByTheTest;
    {
        auto t = std::make_unique<TestEngine>();
        Awaits(tasks::Delay(10), Witness(live), &resumed).Forget();
        Awaits(tasks::Delay(10, true, source.Token()), Witness(live), &resumed).Forget();
        Awaits(tasks::NextFrame(), Witness(live), &resumed).Forget();
        Awaits(tasks::EndOfFrame(), Witness(live), &resumed).Forget();
        Awaits(tasks::WaitUntil([] { return false; }), Witness(live), &resumed).Forget();
        Awaits(tasks::WhenAll(Waits(live, &resumed)), Witness(live), &resumed).Forget();
        AwaitsValue(tasks::WhenAny(Waits(live, &resumed)), Witness(live), &resumed).Forget();
        AwaitsValue(tasks::Timeout(Valued(tasks::Delay(10), Witness(live), &resumed, 1), 5), Witness(live),
                    &resumed)
            .Forget();
        // The 0.1 s limit passes while the inner 10 s delay is still pending, so timedOut rises
        // and resumed does not.
        TimesOut(tasks::Timeout(Valued(tasks::Delay(10), Witness(live), &resumed, 1), 0.1), Witness(live),
                 &timedOut)
            .Forget();
        AwaitsStream(outlivesTheEngine.AsObservable(), Witness(live), &resumed).Forget();
        AwaitsWorker(Witness(live), gate, &resumed).Forget();
        // Not forgotten, so the test keeps the frame; this is the one witness expected after the
        // engine is gone.
        heldByTheTest = Awaits(tasks::Delay(10, false, source.Token()), Witness(live), &resumed);
        heldByTheTest.Start();
        // The short time-out has fired (its work runs on, owned by the engine); nothing else is due.
        t->Step();
        t->StepSeconds(0.1);
        EXPECT_GT(*live, 0);
        EXPECT_EQ(resumed, 2);  // the next-frame and end-of-frame waits
        EXPECT_EQ(timedOut, 1);
        // The job finishes while the engine goes; its result is never collected.
        gate->count_down();
    }
    // Only the task the test holds is left; the engine's queues are gone with it.
    EXPECT_EQ(*live, 1);
    // Cancelling and emitting now reach waits whose engine no longer exists; resumed must stay at
    // 2.
    source.Cancel();
    outlivesTheEngine.OnNext(1);
    // Assigning an empty task drops the last frame, which takes the count from 1 to 0.
    heldByTheTest = {};
    EXPECT_EQ(*live, 0);
    EXPECT_EQ(resumed, 2);
    EXPECT_FALSE(outlivesTheEngine.HasObservers());
}
