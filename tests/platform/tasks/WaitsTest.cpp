/*
 * Pins down the frame and the phase in which each kind of wait resumes. Small coroutines await the
 * wait under test, then record the frame number or add a journal entry. Journal entries carry
 * their frame as a prefix, as in "3:resumed", and stand between phase marks, so an entry's
 * neighbours tell its phase. Tasks do nothing until Start is called, and the tests then step the
 * engine an exact number of frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TaskTestSupport.h"
#include "support/TestEngine.h"
#include "tasks/Tasks.h"

using tasks::Task;
using tasks_test::FrameNow;
using tasks_test::Journal;
using testing_support::TestEngine;

namespace {

Task<void> Journaled(Task<void> wait, Journal* journal) {
    co_await wait;
    journal->Add("resumed");
}

Task<long> FrameAfter(Task<void> wait) {
    co_await wait;
    co_return FrameNow();
}

// Each wait is made only after the one before has resumed, so it begins inside the phase that
// resumed its predecessor. That is where a wait could wrongly finish again in the same phase.
Task<std::vector<long>> FramesOfRepeated(int times, std::function<Task<void>()> makeWait) {
    std::vector<long> frames;
    for (int i = 0; i < times; ++i) {
        auto wait = makeWait();
        co_await wait;
        frames.push_back(FrameNow());
    }
    co_return frames;
}

Task<void> TwoEndsOfFrame(Journal* journal) {
    journal->Add("started");
    auto first = tasks::EndOfFrame();
    co_await first;
    journal->Add("first end");
    auto second = tasks::EndOfFrame();
    co_await second;
    journal->Add("second end");
}

}  // namespace

// At scale 0.5 a frame adds 1/120 s of scaled time, so 1 s takes 120 frames, or 60 when the scale
// is ignored. A zero delay still waits for the next frame.
TEST(Delay, CountsScaledOrUnscaledTimeFromItsStart) {
    struct Case {
        double seconds;
        bool ignoreTimeScale;
        long frame;  // at 60 frames a second, time scale 0.5, started at frame 0
    };
    const std::vector<Case> cases{{1.0, false, 120}, {1.0, true, 60}, {0.25, false, 30}, {0, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s, ignoreTimeScale " << c.ignoreTimeScale);
        TestEngine t;
        t->GetTime().SetTimeScale(0.5);
        auto task = FrameAfter(tasks::Delay(c.seconds, c.ignoreTimeScale));
        task.Start();
        // Stops one frame short to show the delay is not early; for the zero delay this steps no
        // frames at all.
        t.Step(static_cast<int>(c.frame) - 1);
        EXPECT_FALSE(task.IsDone());
        t.Step();
        ASSERT_TRUE(task.IsDone());
        EXPECT_EQ(task.Result(), c.frame);
    }
}

TEST(Waits, ResumeInTheirPhaseAndFrame) {
    struct Case {
        std::string name;
        std::function<Task<void>(bool* flag)> make;
        long frame;  // started between frames at frame 0
        // Phase marks expected directly before and after the resumption in the journal.
        std::string before, after;
    };
    const std::vector<Case> cases{
        {"Delay(0)", [](bool*) { return tasks::Delay(0); }, 1, "update", "timers"},
        {"NextFrame", [](bool*) { return tasks::NextFrame(); }, 1, "update", "timers"},
        {"Yield", [](bool*) { return tasks::Yield(); }, 1, "update", "timers"},
        {"DelayFrame(3)", [](bool*) { return tasks::DelayFrame(3); }, 3, "update", "timers"},
        {"EndOfFrame", [](bool*) { return tasks::EndOfFrame(); }, 1, "end", "destroy"},
        // The flag is set by a timer in frame 2; the condition is next checked in frame 3's update.
        {"WaitUntil", [](bool* flag) { return tasks::WaitUntil([flag] { return *flag; }); }, 3, "update",
         "timers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        Journal journal;
        bool flag = false;
        // 1.5 frames lies between frame 1 (1/60 s) and frame 2 (2/60 s), so the timer fires in
        // frame 2 whatever the rounding. Timers run after the update, so frame 2's check has
        // already missed the flag.
        t->ScheduleAfter(1.5 / 60, engine::TimeKind::Unscaled, [&flag] { flag = true; });
        tasks_test::MarkPhases(t.Engine(), journal);
        auto task = Journaled(c.make(&flag), &journal);
        task.Start();
        // Five frames go past the latest expected resumption, in frame 3; the journal, not the
        // step count, proves the frame.
        t.Step(5);
        ASSERT_TRUE(task.IsDone());
        const std::string frame = std::to_string(c.frame);
        // For DelayFrame(3) this looks up "3:resumed" and expects "3:update" and "3:timers" on
        // either side.
        const auto [before, after] = journal.Around(frame + ":resumed");
        EXPECT_EQ(before, frame + ":" + c.before);
        EXPECT_EQ(after, frame + ":" + c.after);
    }
}

TEST(Waits, RepeatedWaitsResumeOncePerFrameNeverTwiceInOnePhase) {
    struct Case {
        std::string name;
        std::function<Task<void>()> make;
    };
    const std::vector<Case> cases{
        {"NextFrame", [] { return tasks::NextFrame(); }},
        {"Delay(0)", [] { return tasks::Delay(0); }},
        {"EndOfFrame", [] { return tasks::EndOfFrame(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        t.Step(2);
        auto task = FramesOfRepeated(4, c.make);
        task.Start();
        // Four waits started at frame 2 get exactly four frames. A wait that skipped a frame would
        // leave the task unfinished, and one that resumed twice in a phase would repeat a number,
        // as in 3, 3.
        t.Step(4);
        ASSERT_TRUE(task.IsDone());
        EXPECT_EQ(task.Result(), (std::vector<long>{3, 4, 5, 6}));
    }
}

TEST(EndOfFrame, ResumesInTheEndPhaseOfTheFrameItWasAwaitedIn) {
    TestEngine t;
    auto& e = t.Engine();
    Journal journal;
    auto task = TwoEndsOfFrame(&journal);
    e.Step();
    // Starts the task inside frame 2's update, so its first wait begins before that frame's end
    // phase and must resume in it. Posted calls run once, which is why frame 3 shows no marks.
    e.Post(engine::Phase::Update, [&task] { task.Start(); });
    e.Post(engine::Phase::Render, [&journal] { journal.Add("render"); });
    e.Post(engine::Phase::EndOfFrame, [&journal] { journal.Add("end"); });
    e.Post(engine::Phase::Destroy, [&journal] { journal.Add("destroy"); });
    e.StepFrames(2);
    ASSERT_TRUE(task.IsDone());
    // The second wait begins while the end phase runs, so it is the next frame's.
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"2:started", "2:render", "2:end", "2:first end",
                                                           "2:destroy", "3:second end"}));
}

TEST(WaitUntil, AConditionThatHoldsFinishesAtOnceAndOneThatThrowsFailsTheWait) {
    TestEngine t;
    auto holds = tasks::WaitUntil([] { return true; });
    holds.Start();
    // No frame has been stepped: the check made by Start is enough.
    EXPECT_TRUE(holds.IsDone());

    int checks = 0;
    auto throws = tasks::WaitUntil([&checks] {
        // Start makes check 1, the first step check 2 and the second step check 3, which throws
        // and faults the task.
        if (++checks == 3) throw std::runtime_error("sensor gone");
        return false;
    });
    throws.Start();
    EXPECT_EQ(checks, 1);  // checked at once, then in each frame's update
    t.Step();
    EXPECT_FALSE(throws.IsDone());
    t.Step();
    ASSERT_TRUE(throws.IsFaulted());
    EXPECT_THROW(throws.Result(), std::runtime_error);
    // A failed wait must stop polling, so further frames leave the count at 3.
    t.Step(3);
    EXPECT_EQ(checks, 3);
}
