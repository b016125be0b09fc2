/*
 * Runs tween sequences on a test engine stepped by hand and checks what their parts, callbacks and
 * handles do at known times. The tests build a timeline first and then step the engine, since a
 * sequence takes no more parts once it has started. Time moves only through those steps, so
 * expected values and event times can be worked out from the step lengths. The values, counters
 * and logs that the callbacks write to are captured by reference and have to outlive the steps
 * that play them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "support/TestEngine.h"
#include "tween/Tweening.h"

using testing_support::TestEngine;
using tween::Ease;
using tween::LoopType;

namespace {

// Records what happens on a timeline with the engine time it happened at.
struct Journal {
    // The callbacks from Note hold a pointer to the journal, so it must stay in place while they
    // can still run. They read the clock when they fire, not when Note is called, and five
    // characters keep three decimals below ten seconds: 0.125000 becomes 0.125.
    TestEngine& t;
    std::vector<std::string> lines;
    std::function<void()> Note(const std::string& what) {
        return
            [this, what] { lines.push_back(what + " " + std::to_string(t->GetTime().time()).substr(0, 5)); };
    }
};

// A linear value tween that records its start and completion.
tween::Tween Part(Journal& j, float& value, float end, double duration, const std::string& name) {
    return tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear)
        .OnStart(j.Note(name + " start"))
        .OnComplete(j.Note(name + " done"));
}

}  // namespace

// The cursor for appended parts moves only with Append and AppendInterval: C joins B at 1 s and D
// is inserted at 0.25 s, yet the interval still begins at 2 s, where B ends. Steps of 0.125 s are
// exact in binary, so events fall on exact step times. The 24 steps last 3 s, enough to pass the
// end at 2.5 s.
TEST(Sequence, AppendInsertJoinIntervalAndCallbackTiming) {
    TestEngine t;
    Journal j{t};
    float a = 0, b = 0, c = 0, d = 0;
    auto seq = tween::Sequence::Create();
    seq.Append(Part(j, a, 1, 1.0, "A"))         // 0 .. 1
        .Append(Part(j, b, 1, 1.0, "B"))        // 1 .. 2
        .Join(Part(j, c, 1, 0.5, "C"))          // 1 .. 1.5
        .Insert(0.25, Part(j, d, 1, 0.5, "D"))  // 0.25 .. 0.75
        .AppendInterval(0.5)                    // 2 .. 2.5
        .AppendCallback(j.Note("callback"))     // 2.5
        .OnComplete(j.Note("sequence done"));
    EXPECT_DOUBLE_EQ(seq.Duration(), 2.5);
    for (int i = 0; i < 24; ++i) {
        t->Step(0.125);
        // The tenth step ends at 1.25 s, a quarter second into B and C: 0.25 / 1 = 0.25 for b and
        // 0.25 / 0.5 = 0.5 for c.
        if (i == 9) {  // 1.25 s
            EXPECT_EQ(a, 1.0f);
            EXPECT_FLOAT_EQ(b, 0.25f);
            EXPECT_FLOAT_EQ(c, 0.5f);
        }
    }
    // The order of lines sharing a time matters too: at 1 s A completes before B and C start, and
    // at 2.5 s the callback runs before the sequence completes.
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"A start 0.125", "D start 0.250", "D done 0.750", "A done 1.000",
                                        "B start 1.000", "C start 1.000", "C done 1.500", "B done 2.000",
                                        "callback 2.500", "sequence done 2.500"}));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(b, 1.0f);
}

TEST(Sequence, PartsMovingTheSameValueHandOverAndPlayBackInReverse) {
    TestEngine t;
    auto& box = t->CreateObject("Box");
    auto seq = tween::Sequence::Create()
                   .Append(tween::LocalMoveX(box, 10, 1.0).SetEase(Ease::Linear))
                   .Append(tween::LocalMoveX(box, 20, 1.0).SetEase(Ease::Linear))
                   .SetLoops(2, LoopType::Yoyo);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        t->Step(0.5);
        seen.push_back(box.GetTransform().LocalPosition().x);
    }
    // The second move starts from the 10 the first one reached, so it gains 5 per half second. The
    // backward loop must restore each part's own start value, passing 10 again and ending at 0.
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 15, 20, 15, 10, 5, 0}));
}

TEST(Sequence, LoopingReplaysCallbacksOnEachRestartButNotBackwards) {
    struct Case {
        LoopType type;
        int calls;
    };
    // Three loops of 0.5 s fit in the 2 s played. Restart passes the callback forwards three
    // times; Yoyo goes forwards, backwards, forwards and so calls it twice. Completion is reported
    // once for the whole run, not per loop.
    for (const auto& c : {Case{LoopType::Restart, 3}, Case{LoopType::Yoyo, 2}}) {
        TestEngine t;
        int calls = 0, completed = 0;
        tween::Sequence::Create()
            .AppendInterval(0.25)
            .AppendCallback([&] { ++calls; })
            .AppendInterval(0.25)
            .SetLoops(3, c.type)
            .OnComplete([&] { ++completed; });
        t.StepSeconds(2);
        EXPECT_EQ(calls, c.calls) << static_cast<int>(c.type);
        EXPECT_EQ(completed, 1);
    }
}

TEST(Sequence, EaseDelayAndNestingApplyToTheWholeTimeline) {
    TestEngine t;
    float a = 0, b = 0;
    std::vector<std::string> log;
    auto inner = tween::Sequence::Create().Append(
        tween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0).SetEase(Ease::Linear));
    auto outer =
        tween::Sequence::Create()
            .Append(tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0).SetEase(Ease::Linear))
            .Append(inner)
            .SetDelay(0.5)
            .SetEase(Ease::InQuad)
            .OnStart([&] { log.push_back("start"); })
            .OnComplete([&] { log.push_back("done"); });
    t->Step(0.25);
    EXPECT_TRUE(log.empty());
    t->Step(0.25);  // the delay is over
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    // The two steps use up exactly the 0.5 s delay, so the start is reported while the timeline is
    // still at zero.
    EXPECT_EQ(a, 0.0f);
    t->Step(1.0);  // half of the two-second timeline, eased: at 0.5 s
    // One second of two is time 0.5, which InQuad turns into 0.25, or 0.5 s of the timeline. That
    // is halfway through the first part and before the nested sequence begins.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    t->Step(1.0);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "done"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST(Sequence, KillStopsEveryPartAndPartsOnDestroyedObjectsAreSkipped) {
    TestEngine t;
    auto& doomed = t->CreateObject("Doomed");
    int called = 0;
    auto seq = tween::Sequence::Create()
                   .Append(tween::LocalMoveX(doomed, 10, 1.0))
                   .AppendCallback([&] { ++called; })
                   .Append(tween::LocalScale(doomed, 3.0f, 1.0));
    t->Step(0.25);
    t->Destroy(doomed);
    t.StepSeconds(1);
    // At 1.25 s the callback placed at 1 s has run.
    EXPECT_EQ(called, 1);  // the timeline goes on without the dead parts
    // The scale part still takes up its time from 1 s to 2 s although its object is gone, so the
    // sequence isn't over.
    EXPECT_TRUE(seq.IsPlaying());

    float v = 0;
    auto part = tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0);
    auto killed = tween::Sequence::Create().Append(part).AppendCallback([&] { ++called; });
    t->Step(0.25);
    killed.Kill();
    EXPECT_FALSE(part.IsActive());
    t.StepSeconds(1);
    // The count is still the one from the first sequence: the kill at 0.25 s came before the
    // second callback was due at 1 s.
    EXPECT_EQ(called, 1);
    EXPECT_LT(v, 1.0f);
}

TEST(Sequence, RejectsChangesOnceStartedAndPartsThatCannotBeNested) {
    TestEngine t;
    auto seq = tween::Sequence::Create();
    auto looping = tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0).SetLoops(-1);
    // An endless part has no end at which a following part could begin.
    EXPECT_THROW(seq.Append(looping), std::logic_error);
    EXPECT_THROW(seq.Append(seq), std::logic_error);
    // std::invalid_argument derives from std::logic_error, so this check is narrower than its
    // neighbours: a plain logic_error would fail it.
    EXPECT_THROW(seq.Append(tween::Tween()), std::invalid_argument);
    auto part = tween::DelayedCall(1, [] {});
    // The refused parts above leave the sequence usable: it still accepts a valid one.
    seq.Append(part);
    EXPECT_THROW(tween::Sequence::Create().Append(part), std::logic_error);  // already in one
    auto started = tween::DelayedCall(1, [] {});
    // This one step starts both the sequence and the separate delayed call, which closes the first
    // to changes and bars the second from being nested.
    t->Step(0.1);
    EXPECT_THROW(seq.AppendInterval(1), std::logic_error);
    EXPECT_THROW(tween::Sequence::Create().Append(started), std::logic_error);
    EXPECT_THROW(tween::Sequence().Append(part), std::logic_error);  // refers to no sequence
}
