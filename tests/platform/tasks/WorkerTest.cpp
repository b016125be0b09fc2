/*
 * Runs jobs on worker threads and checks that their values or exceptions come back to the awaiting
 * coroutine on the main thread. A job and its coroutine both write into an Observed, which the
 * test reads once the task is done. The engine has to be stepped for a result to arrive, and
 * ExternalWorkPending reports the outstanding job until then.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TaskTestSupport.h"
#include "support/TestEngine.h"
#include "tasks/Tasks.h"

using tasks::Task;
using tasks_test::Journal;
using testing_support::TestEngine;

namespace {

// The defaults matter: value stays 0 when the job throws, and error stays empty when it does not.
struct Observed {
    int value = 0;
    std::thread::id workerThread;
    std::thread::id resumedOn;
    std::string error;
};

Task<void> Compute(int input, Observed* observed, Journal* journal) {
    // The job writes through the observed pointer from the worker, so the caller must keep that
    // object alive until the job ends.
    auto work = tasks::RunOnWorker([input, observed] {
        observed->workerThread = std::this_thread::get_id();
        if (input < 0) throw std::invalid_argument("negative input");
        return input * 2;
    });
    try {
        // An exception from the job is rethrown here, which skips the assignment.
        observed->value = co_await work;
    } catch (const std::invalid_argument& e) {
        observed->error = e.what();
    }
    observed->resumedOn = std::this_thread::get_id();
    if (journal) journal->Add("resumed");
}

Task<void> Several(int count, std::vector<int>* done) {
    std::vector<Task<int>> jobs;
    // Captures i by value, since the loop moves on before a job may run. Results are expected in
    // the order of the jobs, whichever finishes first.
    for (int i = 0; i < count; ++i) jobs.push_back(tasks::RunOnWorker<int>([i] { return i * i; }));
    auto all = tasks::WhenAll(std::move(jobs));
    *done = co_await all;
}

}  // namespace

TEST(RunOnWorker, TheValueOrErrorArrivesOnTheMainThreadInTheInputPhase) {
    struct Case {
        int input;
        int value;
        std::string error;
    };
    const std::vector<Case> cases{{21, 42, ""}, {-1, 0, "negative input"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        TestEngine t;
        Journal journal;
        Observed observed;
        tasks_test::MarkPhases(t.Engine(), journal);
        auto task = Compute(c.input, &observed, &journal);
        task.Start();
        EXPECT_TRUE(t->ExternalWorkPending());
        ASSERT_TRUE(tasks_test::StepUntilDone(t.Engine(), task));
        EXPECT_FALSE(t->ExternalWorkPending());
        EXPECT_EQ(observed.value, c.value);
        EXPECT_EQ(observed.error, c.error);
        EXPECT_NE(observed.workerThread, std::this_thread::get_id());
        EXPECT_EQ(observed.resumedOn, std::this_thread::get_id());
        // How many frames the job takes depends on the worker, so the frame is read back instead
        // of fixed in the test.
        const auto frame = std::to_string(t->GetTime().frameCount());
        // The resumption must come directly ahead of that frame's input mark.
        EXPECT_EQ(journal.Around(frame + ":resumed").second, frame + ":input");
    }
}

TEST(RunOnWorker, ManyJobsAllComeBack) {
    TestEngine t;
    std::vector<int> done;
    auto task = Several(32, &done);
    task.Start();
    ASSERT_TRUE(tasks_test::StepUntilDone(t.Engine(), task));
    ASSERT_EQ(done.size(), 32u);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(done[i], i * i);
    EXPECT_FALSE(t->ExternalWorkPending());
}
