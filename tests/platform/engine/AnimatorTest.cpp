/*
 * Checks the animator by stepping a test engine in fixed frames and reading back the current
 * state, its time and the events delivered. A graph written as JSON is parsed into a controller,
 * an animator plays that controller on a scene object, and a receiver on the same object records
 * the animation events. Most tests share a rig that wires these together; parameters are set
 * between frames and take effect at the next one. A table at the end feeds faulty graphs to the
 * parser and compares the exact error text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// A model's graph: Idle loops; "Play" plays Play once (its speed follows "Speed"), "Click" plays
// Click once, each going back to Idle at its end; "Reset" goes to Idle from anywhere.
const char* kModelGraph = R"({
  "parameters": [ { "name": "Play", "type": "trigger" }, { "name": "Click", "type": "trigger" },
                  { "name": "Reset", "type": "trigger" }, { "name": "Speed", "type": "float", "default": 1 },
                  { "name": "Open", "type": "bool" } ],
  "states": [ { "name": "Idle", "length": 0.5, "loop": true, "events": [ { "time": 0.5, "function": "Blink" } ] },
              { "name": "Play", "length": 1, "speedParameter": "Speed",
                "events": [ { "time": 0.5, "function": "Sfx", "int": 2 }, { "time": 0, "function": "Voice" } ] },
              { "name": "Click", "length": 0.5 },
              { "name": "Opened", "length": 1, "loop": true } ],
  "transitions": [ { "from": "Idle", "to": "Play", "conditions": [ { "trigger": "Play" } ] },
                   { "from": "Idle", "to": "Click", "conditions": [ { "trigger": "Click" } ] },
                   { "from": "Idle", "to": "Opened", "conditions": [ { "parameter": "Open", "is": true } ] },
                   { "from": "Play", "to": "Idle", "exitTime": 1 },
                   { "from": "Click", "to": "Idle", "exitTime": 1 },
                   { "from": "Any State", "to": "Idle", "conditions": [ { "trigger": "Reset" } ] } ]
})";

// Parses a fresh controller on each call, so rigs share no graph. "model" is the label the parser
// puts in front of its error messages.
std::shared_ptr<const AnimatorController> ModelGraph() {
    return std::make_shared<const AnimatorController>(
        AnimatorController::FromJson(nlohmann::json::parse(kModelGraph), "model"));
}

// Writes down the events that reach its object; "Fail" raises.
class Receiver : public Component, public IAnimationEventReceiver {
public:
    explicit Receiver(SceneObject& o) : Component(o) {}
    // Covers the three outcomes of an event: true means taken, false means this receiver does not
    // know it, and an exception means that handling it failed.
    bool OnAnimationEvent(const AnimationEvent& e) override {
        if (e.functionName == "Fail") throw std::out_of_range("no such clip");
        if (e.functionName == "Unknown") return false;
        // The number is added only when it is not zero, so Sfx with 2 is written as "Sfx2" and
        // Voice stays "Voice".
        seen.push_back(e.functionName + (e.intParameter ? std::to_string(e.intParameter) : ""));
        return true;
    }
    std::vector<std::string> seen;
};

// An animator on a fresh object, stepped at 10 frames a second so times are round.
struct AnimatorRig {
    // The object is bound in the initialiser list because a reference cannot be assigned later.
    // The components are kept as pointers into that object, which owns them.
    AnimatorRig() : object(t->CreateObject("Model")) {
        animator = &object.AddComponent<Animator>(ModelGraph());
        receiver = &object.AddComponent<Receiver>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) t->Step(0.1);
    }
    // The state info carries hashes and no name, so the graph's known names are tried in turn. "?"
    // means that none matched.
    std::string State() const {
        const auto info = animator->GetCurrentAnimatorStateInfo(0);
        for (const char* name : {"Idle", "Play", "Click", "Opened"})
            if (info.IsName(name)) return name;
        return "?";
    }
    // Time as a share of the state's length: in Click, which lasts 0.5 seconds, a value of 0.5
    // means 0.25 seconds in.
    float Time() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    // Has to stay above object: members are initialised in declaration order, and the object is
    // created by this engine.
    TestEngine t;
    SceneObject& object;
    Animator* animator;
    Receiver* receiver;
};

TEST(Animator, StartsInTheDefaultStateKnownByShortNameAndPath) {
    AnimatorRig r;
    const auto info = r.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    // The full path puts the layer's name before the state's, and IsName accepts either form.
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Play"));
    EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("Play"));
    // The graph has a single layer, so index 1 is already out of range.
    EXPECT_THROW(r.animator->GetCurrentAnimatorStateInfo(1), std::out_of_range);
}

TEST(Animator, ATriggerTakesItsTransitionAtTheNextUpdateAndExitTimeReturns) {
    AnimatorRig r;
    r.Frames(1);
    r.animator->SetTrigger("Play");
    // Setting a trigger only marks it; the state changes during the next step.
    EXPECT_EQ(r.State(), "Idle");
    r.Frames(1);
    EXPECT_EQ(r.State(), "Play");
    // The frame that takes the transition also advances the new state, so Play is already one
    // frame in. Taking it used the trigger up.
    EXPECT_FLOAT_EQ(r.Time(), 0.1f);
    EXPECT_FALSE(r.animator->IsTriggerSet("Play"));
    r.Frames(9);
    EXPECT_EQ(r.State(), "Play");
    // One frame plus nine make 1.0, the exit time, but the transition is checked before time
    // advances, so leaving Play needs one more frame.
    EXPECT_FLOAT_EQ(r.Time(), 1.0f);
    r.Frames(1);
    EXPECT_EQ(r.State(), "Idle");
}

TEST(Animator, ATriggerNoTransitionTakesStaysSetUntilOneDoes) {
    AnimatorRig r;
    r.animator->SetTrigger("Play");
    r.Frames(1);
    r.animator->SetTrigger("Click");  // Play has no transition on Click
    // Brings Play to 0.6, short of its exit time, so Click has to wait.
    r.Frames(5);
    EXPECT_EQ(r.State(), "Play");
    EXPECT_TRUE(r.animator->IsTriggerSet("Click"));
    // Four frames finish Play and the fifth returns to Idle. A frame takes one transition, so the
    // waiting Click trigger acts a frame later.
    r.Frames(5);  // to the end of Play, and back
    EXPECT_EQ(r.State(), "Idle");
    r.Frames(1);
    EXPECT_EQ(r.State(), "Click");
    // Reset before it is taken: nothing happens.
    r.Frames(10);
    r.animator->SetTrigger("Play");
    r.animator->ResetTrigger("Play");
    r.Frames(3);
    EXPECT_EQ(r.State(), "Idle");
}

TEST(Animator, TheSpeedParameterScalesItsStateAndIsReachedByHash) {
    AnimatorRig r;
    // Written by hash and read by name, to show that both reach the same parameter.
    r.animator->SetFloat(Animator::StringToHash("Speed"), 2);
    EXPECT_FLOAT_EQ(r.animator->GetFloat("Speed"), 2);
    r.animator->SetTrigger("Play");
    r.Frames(3);
    EXPECT_EQ(r.State(), "Play");
    // Three frames of 0.1 at speed 2 cover 0.6 of a state one second long.
    EXPECT_FLOAT_EQ(r.Time(), 0.6f);
    r.animator->SetSpeed(0.5f);
    r.Frames(1);
    // The animator's own speed multiplies the state's: 0.1 times 2 times 0.5 adds 0.1 to the 0.6
    // already played.
    EXPECT_FLOAT_EQ(r.Time(), 0.7f);
}

TEST(Animator, PlaySwitchesAtOnceAndAnUnknownStateOnlyWarns) {
    AnimatorRig r;
    // The last argument is the normalized start time. No frame is stepped before the checks, so
    // the switch must happen inside the call.
    r.animator->Play("Click", 0, 0.5f);
    EXPECT_EQ(r.State(), "Click");
    EXPECT_FLOAT_EQ(r.Time(), 0.5f);
    LogCapture log;
    r.animator->Play("Dance");
    EXPECT_EQ(r.State(), "Click");
    EXPECT_TRUE(log.Contains("Warning: Play on animator \"Model\": no state \"Dance\""));
    r.animator->SetFloat("Volume", 1);
    r.animator->SetTrigger("Speed");  // a float, not a trigger
    // One warning for a name that does not exist and one for a name of another type; both calls
    // leave the animator running.
    EXPECT_EQ(log.Count("is no parameter of its kind"), 2);
}

TEST(Animator, ABoolConditionHoldsWhileTheBoolIsSet) {
    AnimatorRig r;
    r.animator->SetBool("Open", true);
    r.Frames(1);
    EXPECT_EQ(r.State(), "Opened");
    r.animator->SetTrigger("Reset");
    // Reset moves to Idle and ends this frame's choice, so the bool, which is not used up as a
    // trigger is, acts only on the following frame.
    r.Frames(1);
    EXPECT_EQ(r.State(), "Idle");
    r.Frames(1);  // Open is still set
    EXPECT_EQ(r.State(), "Opened");
}

TEST(Animator, EventsReachTheReceiversOnceEachPassInTimeOrder) {
    AnimatorRig r;
    r.Frames(10);  // Idle is half a second: two passes, Blink at each pass's end
    EXPECT_EQ(r.receiver->seen, (std::vector<std::string>{"Blink", "Blink"}));
    r.receiver->seen.clear();
    r.animator->SetTrigger("Play");
    // Ten frames play Play to its end and the other two are spent in Idle, too short for another
    // Blink. Voice comes first although the graph lists it after Sfx, because events go by time.
    r.Frames(12);
    EXPECT_EQ(r.receiver->seen, (std::vector<std::string>{"Voice", "Sfx2"}));
    // One long frame passes three Idle passes.
    r.receiver->seen.clear();
    // Idle has played at most 0.2 seconds, so 1.5 more crosses the pass ends at 0.5, 1.0 and 1.5,
    // and none may be merged or skipped.
    r.t->Step(1.5);
    EXPECT_EQ(r.receiver->seen.size(), 3u);
}

TEST(Animator, AnEventNoReceiverTakesOrThatFailsIsAnErrorLineAndPlayGoesOn) {
    auto graph = R"({ "states": [ { "name": "A", "length": 1, "loop": true,
        "events": [ { "time": 0.2, "function": "Unknown" }, { "time": 0.4, "function": "Fail" } ] } ] })";
    TestEngine t;
    auto& o = t->CreateObject("Fx");
    o.AddComponent<Receiver>();
    auto& a = o.AddComponent<Animator>(std::make_shared<const AnimatorController>(
        AnimatorController::FromJson(nlohmann::json::parse(graph))));
    LogCapture log;
    // Reaches 0.6 seconds, past both events at 0.2 and 0.4 but short of the loop, so each occurs
    // once.
    for (int i = 0; i < 6; ++i) t->Step(0.1);
    EXPECT_TRUE(log.Contains("Error: AnimationEvent Unknown on \"Fx\" has no receiver"));
    EXPECT_TRUE(log.Contains("Error: AnimationEvent Fail on \"Fx\" failed: no such clip"));
    // The full 0.6 shows that neither the refused event nor the exception cost the animator any
    // time.
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f);
}

TEST(Animator, EnablingAgainStartsFromTheDefaultStateWithDefaultParameters) {
    AnimatorRig r;
    r.animator->SetFloat("Speed", 3);
    r.animator->SetTrigger("Play");
    r.Frames(1);
    // Play has no transition on Click, so this trigger is still waiting when the object is
    // switched off.
    r.animator->SetTrigger("Click");
    r.object.SetActive(false);
    r.object.SetActive(true);
    EXPECT_EQ(r.State(), "Idle");
    // Back to the default given in the graph, not to zero and not to the 3 set earlier.
    EXPECT_FLOAT_EQ(r.animator->GetFloat("Speed"), 1);
    EXPECT_FALSE(r.animator->IsTriggerSet("Click"));
}

TEST(Animator, WithoutAControllerItHasNoStateAndNothingFails) {
    TestEngine t;
    auto& a = t->CreateObject("Empty").AddComponent<Animator>();
    t.Step();
    // A hash of 0 stands for having no state; asking for layer 0 does not throw here.
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    LogCapture log;
    a.SetTrigger("Play");
    EXPECT_TRUE(log.Contains("Warning: SetTrigger on animator \"Empty\""));
}

// One faulty graph and its expected error. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores. The message leaves out the "box: " label,
// which the test adds.
struct BadGraph {
    const char* name;
    const char* json;
    const char* message;
};

class AnimatorControllerErrors : public testing::TestWithParam<BadGraph> {};

TEST_P(AnimatorControllerErrors, NameWhatIsWrong) {
    try {
        // The graphs are well-formed JSON, so the error has to come from the controller's own
        // checks; a parse error has another type and would escape the catch below.
        AnimatorController::FromJson(nlohmann::json::parse(GetParam().json), "box");
        FAIL() << "accepted";
    } catch (const AnimatorControllerError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("box: ") + GetParam().message);
    }
}

// A graph should hold one fault only, since the whole message is compared. The transition to the
// missing state B, for instance, has an exit time so that it cannot be rejected for lacking a
// condition.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorControllerErrors,
    testing::Values(
        BadGraph{"NotAnObject", "[]", "an animator is described by an object"},
        BadGraph{"NoStates", R"({"states": []})", "an animator needs at least one state"},
        BadGraph{"StateTwice", R"({"states": [{"name": "A"}, {"name": "A"}]})", "state \"A\" is named twice"},
        BadGraph{"ZeroLength", R"({"states": [{"name": "A", "length": 0}]})",
                 "state \"A\" needs a length above 0"},
        BadGraph{"UnknownType",
                 R"({"parameters": [{"name": "P", "type": "int"}], "states": [{"name": "A"}]})",
                 "parameter \"P\" has the unknown type \"int\" (float, bool or trigger)"},
        BadGraph{"TransitionToNowhere",
                 R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
                 "the transition from \"A\" to \"B\" names no state \"B\""},
        BadGraph{"TriggerThatIsAFloat",
                 R"({"parameters": [{"name": "S", "type": "float"}], "states": [{"name": "A"}, {"name": "B"}],
                     "transitions": [{"from": "A", "to": "B", "conditions": [{"trigger": "S"}]}]})",
                 "the transition from \"A\" to \"B\": \"S\" is not a trigger"},
        BadGraph{"UnknownParameter",
                 R"({"states": [{"name": "A"}, {"name": "B"}],
                     "transitions": [{"from": "A", "to": "B", "conditions": [{"trigger": "Go"}]}]})",
                 "the transition from \"A\" to \"B\" names no parameter \"Go\""},
        BadGraph{"TransitionWithoutAReason",
                 R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
                 "the transition from \"A\" to \"B\" needs an exit time or a condition"},
        BadGraph{"EventOutOfRange",
                 R"({"states": [{"name": "A", "events": [{"time": 2, "function": "F"}]}]})",
                 "state \"A\": event F needs a time from 0 to 1"},
        BadGraph{"DefaultNowhere", R"({"defaultState": "Z", "states": [{"name": "A"}]})",
                 "the default state names no state \"Z\""}),
    [](const testing::TestParamInfo<BadGraph>& info) { return info.param.name; });

}  // namespace
