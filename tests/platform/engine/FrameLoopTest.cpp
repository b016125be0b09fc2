/*
 * Pins down the order of work within a frame, the timing of scheduled callbacks, the life cycle of
 * objects and components, and the transform arithmetic. Tests step a TestEngine by hand at 60
 * frames a second, so each expected frame or time can be counted exactly. Where callbacks matter,
 * Recorder components and posted functions write to one Journal, and comparing its whole list
 * catches extra and misplaced calls as well as absent ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
};

// Each line starts with the name of the object that holds the component, so recorders on several
// objects can share a journal and still be told apart.
class Recorder : public Component {
public:
    Recorder(SceneObject& o, Journal& j) : Component(o), _j(j) {}
    void Awake() override { _j.Add(Name() + ".Awake"); }
    void OnEnable() override { _j.Add(Name() + ".OnEnable"); }
    void Start() override { _j.Add(Name() + ".Start"); }
    void Update() override { _j.Add(Name() + ".Update"); }
    void LateUpdate() override { _j.Add(Name() + ".LateUpdate"); }
    void OnDisable() override { _j.Add(Name() + ".OnDisable"); }
    void OnDestroy() override { _j.Add(Name() + ".OnDestroy"); }

private:
    Journal& _j;
};

}  // namespace

TEST(FrameLoop, PhasesRunInTheFixedOrder) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& e = t.Engine();
    auto& obj = e.CreateObject("A");
    obj.AddComponent<Recorder>(j);
    for (auto [phase, name] : std::vector<std::pair<Phase, std::string>>{{Phase::Input, "input"},
                                                                         {Phase::Timers, "timers"},
                                                                         {Phase::Tweens, "tweens"},
                                                                         {Phase::Render, "render"},
                                                                         {Phase::EndOfFrame, "end"},
                                                                         {Phase::Destroy, "destroy"}}) {
        // The function runs in a later Step, after the loop's list is gone, so it takes its own
        // copy of `name`.
        e.Post(phase, [&j, name = name] { j.Add(name); });
    }
    // Drops the lines that AddComponent has already caused, so that the list below covers the
    // frame alone.
    j.lines.clear();
    j.lines.push_back("--");
    // Awake and OnEnable ran at creation; the first frame starts the component.
    e.Step();
    const std::vector<std::string> expected{"--",     "input",        "A.Start", "A.Update", "timers",
                                            "tweens", "A.LateUpdate", "render",  "end",      "destroy"};
    EXPECT_EQ(j.lines, expected);
    // This takes two steps: the first runs the posted function, which schedules the inner one, and
    // the second runs that between Update and LateUpdate. Clearing the journal in between leaves
    // only the second frame's lines.
    e.Post(Phase::Update, [&] { e.ScheduleNextFrame([&j] { j.Add("next-frame"); }); });
    e.Step();
    j.lines.clear();
    e.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"A.Update", "next-frame", "A.LateUpdate"}));
}

TEST(FrameLoop, WorkPostedDuringAPhaseRunsInTheNextFramesPhase) {
    TestEngine t;
    auto& e = t.Engine();
    std::vector<long> frames;
    // The function posts itself again and refers to itself by reference, so it must outlive every
    // queued call. If posted work ran within the same phase, the frames would read 1, 1, 1.
    std::function<void()> again = [&] {
        frames.push_back(e.GetTime().frameCount());
        if (frames.size() < 3) e.Post(Phase::EndOfFrame, again);
    };
    e.Post(Phase::EndOfFrame, again);
    // The fourth frame shows that nothing runs once the function stops posting itself.
    e.StepFrames(4);
    EXPECT_EQ(frames, (std::vector<long>{1, 2, 3}));
}

TEST(FrameLoop, TimersRunInDueOrderTiesInRegistrationOrder) {
    TestEngine t;
    auto& e = t.Engine();
    std::vector<std::string> order;
    e.ScheduleAfter(0.05, TimeKind::Scaled, [&] { order.push_back("b-later"); });
    e.ScheduleAfter(0.01, TimeKind::Scaled, [&] { order.push_back("a-first"); });
    // This timer counts unscaled time and the one it ties with scaled time. At time scale 1 both
    // clocks agree, so the tie is settled across the two kinds.
    e.ScheduleAfter(0.05, TimeKind::Unscaled, [&] { order.push_back("c-tie"); });
    e.StepFrames(2);  // 0.033 s: only the first is due
    EXPECT_EQ(order, (std::vector<std::string>{"a-first"}));
    // Four frames make 0.067 s, past the 0.05 s of both remaining timers.
    e.StepFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a-first", "b-later", "c-tie"}));
}

TEST(FrameLoop, ScaledTimersFollowTheTimeScaleUnscaledDoNot) {
    TestEngine t;
    auto& e = t.Engine();
    e.GetTime().SetTimeScale(0.5);
    int scaled = 0, unscaled = 0;
    e.ScheduleAfter(1.0, TimeKind::Scaled, [&] { ++scaled; });
    e.ScheduleAfter(1.0, TimeKind::Unscaled, [&] { ++unscaled; });
    // Steps are measured in unscaled time: at scale 0.5 this second moves the scaled clock by 0.5
    // s, and the next one brings it to 1.0.
    e.StepSeconds(1.0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
    e.StepSeconds(1.0);
    EXPECT_EQ(scaled, 1);
}

TEST(FrameLoop, ACancelledTimerNeverRunsEvenWhenDueInTheSameFrame) {
    TestEngine t;
    auto& e = t.Engine();
    int ran = 0;
    CallbackId second = 0;
    // `second` is captured by reference because its id is assigned only on the next statement,
    // before any timer runs. Both timers fall due in the first frame, and the canceller goes first
    // because it was registered first.
    e.ScheduleAfter(0.01, TimeKind::Scaled, [&] { e.CancelScheduled(second); });
    second = e.ScheduleAfter(0.01, TimeKind::Scaled, [&] { ++ran; });
    e.StepFrames(3);
    EXPECT_EQ(ran, 0);
}

TEST(FrameLoop, DelayOfOneSecondIsDueOnTheSixtiethFrame) {
    TestEngine t;
    auto& e = t.Engine();
    long firedAt = -1;
    e.ScheduleAfter(1.0, TimeKind::Scaled, [&] { firedAt = e.GetTime().frameCount(); });
    // One frame more than needed, so a timer that rounding made late would record 61 instead of
    // staying at -1.
    e.StepFrames(61);
    EXPECT_EQ(firedAt, 60);
}

TEST(Lifecycle, InactiveObjectsDisableTheirComponentsAndStartWaitsForEnable) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& e = t.Engine();
    auto& parent = e.CreateObject("P");
    // The parent is switched off before the child exists, so the recorder is added to an object
    // that is already inactive. It gets Awake at once, while OnEnable and Start wait for the
    // parent.
    parent.SetActive(false);
    auto& child = parent.CreateChild("C");
    child.AddComponent<Recorder>(j);
    e.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"C.Awake"}));
    parent.SetActive(true);
    e.Step();
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.Start", "C.Update", "C.LateUpdate"}));
    j.lines.clear();
    // Switching off and on between two frames still gives both callbacks, but Start belongs to the
    // first enable and does not come again.
    parent.SetActive(false);
    parent.SetActive(true);
    e.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"C.OnDisable", "C.OnEnable", "C.Update", "C.LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsTestAsGone) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& e = t.Engine();
    auto& obj = e.CreateObject("D");
    auto& rec = obj.AddComponent<Recorder>(j);
    auto& child = obj.CreateChild("K");
    child.AddComponent<Recorder>(j);
    Ref<SceneObject> ref(obj);
    Ref<Recorder> compRef(rec);
    bool hookRan = false;
    obj.OnDestroyed([&] { hookRan = true; });
    e.Step();
    j.lines.clear();
    e.Destroy(obj);
    e.Destroy(obj);  // twice is harmless
    // Until the frame ends the object is whole: the reference tests true and its transform can be
    // reached.
    EXPECT_TRUE(ref);
    EXPECT_EQ(&ref->GetTransform().GameObject(), &obj);
    e.Step();
    // From here on `obj`, `rec` and `child` refer to objects that are gone, so only the Ref
    // handles may be used.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_TRUE(hookRan);
    EXPECT_THROW((void)ref->Name(), GoneReferenceError);
    // The doomed objects still get their last Update and LateUpdate. Teardown then disables from
    // the parent down and destroys from the child up, so a parent's OnDestroy comes after its
    // children's.
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"D.Update", "K.Update", "D.LateUpdate", "K.LateUpdate", "D.OnDisable",
                                        "K.OnDisable", "K.OnDestroy", "D.OnDestroy"}));
    e.Step();  // nothing left to run
}

TEST(Lifecycle, DelayedDestroyWaitsOnScaledTime) {
    TestEngine t;
    auto& e = t.Engine();
    Ref<SceneObject> ref(e.CreateObject("Shot"));
    e.Destroy(*ref, 2.0);
    // The two steps end at 1.9 s and 2.1 s, on either side of the delay.
    e.StepSeconds(1.9);
    EXPECT_TRUE(ref);
    e.StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST(Transforms, ReparentKeepsOrDropsTheWorldPose) {
    TestEngine t;
    auto& e = t.Engine();
    auto& a = e.CreateObject("A");
    a.GetTransform().SetLocalPosition({10, 0, 0});
    a.GetTransform().SetLocalScale({2, 2, 2});
    auto& b = e.CreateObject("B");
    b.GetTransform().SetLocalPosition({1, 2, 3});
    // Keeping the world pose rewrites the local one: under a parent at x 10 with scale 2, world x
    // 1 becomes (1 - 10) / 2 = -4.5 and the local scale becomes 1 / 2.
    b.SetParent(&a, true);
    auto p = b.GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    EXPECT_NEAR(b.GetTransform().LocalScale().x, 0.5, 1e-5);
    auto& c = e.CreateObject("C");
    c.GetTransform().SetLocalPosition({1, 0, 0});
    // Keeping the local pose moves the object in the world instead: 10 + 2 * 1 = 12.
    c.SetParent(&a, false);
    EXPECT_NEAR(c.GetTransform().Position().x, 12, 1e-5);
    EXPECT_EQ(a.ChildCount(), 2);
    EXPECT_EQ(a.Find("C"), &c);
}

TEST(Transforms, EulerAnglesRoundTrip) {
    for (glm::vec3 d : {glm::vec3(0, 90, 0), glm::vec3(30, 45, 60), glm::vec3(0, 0, 270)}) {
        const glm::vec3 back = EulerFromQuat(QuatFromEuler(d));
        const glm::quat q1 = QuatFromEuler(d), q2 = QuatFromEuler(back);
        // Compares rotations, not angles, since different triples can mean the same turn, such as
        // 270 and -90 about z. The absolute value is needed because q and -q are the same
        // rotation.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4f) << d.x << "," << d.y << "," << d.z;
    }
}

TEST(Transforms, TheWorldRectOfATurnedRectangleBoundsAllFourCorners) {
    TestEngine t;
    auto& o = t->CreateObject("R");
    o.GetTransform().SetSizeDelta({100, 100});
    o.GetTransform().SetLocalPosition({500, 300, 0});
    o.GetTransform().SetLocalEulerAngles({0, 0, 45});
    const Rect r = o.GetTransform().WorldRect();
    // Turned by 45 degrees, the square is as wide as its diagonal, 100 * sqrt(2) = 141.42. Two
    // opposite corners alone would give a box with no width or no height.
    EXPECT_NEAR(r.width, 141.42f, 0.01f);
    EXPECT_NEAR(r.height, 141.42f, 0.01f);
    EXPECT_NEAR(r.Center().x, 500, 0.01f);
}
