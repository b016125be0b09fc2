/*
 * Checks the order in which a state machine runs its exit, enter and update actions. Most cases
 * use a machine whose actions append to a journal, so a whole run is compared as one list of
 * strings. The table covers plain, repeated and nested changes; the single tests cover a machine
 * with no state yet, states without actions and a change requested during an exit.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fsm/StateMachine.h"

namespace {

enum class S { A, B, C, D };

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new state. The last return serves values outside the enumeration.
const char* NameOf(S s) {
    switch (s) {
        case S::A:
            return "A";
        case S::B:
            return "B";
        case S::C:
            return "C";
        case S::D:
            return "D";
    }
    return "?";
}

// A machine whose actions write what ran into a journal; C's enter asks for D at once, as a
// start state that passes straight on does.
struct Journalled {
    fsm::StateMachine<S> machine;
    std::vector<std::string> journal;

    // The actions capture this, so a Journalled must stay where it was built: in a copy they would
    // still write to the original. The state is captured by value because the loop variable ends
    // with each round.
    Journalled() {
        for (S s : {S::A, S::B, S::C, S::D}) {
            machine.On(s)
                .Enter([this, s] { journal.push_back(std::string("enter ") + NameOf(s)); })
                .Update([this, s] { journal.push_back(std::string("update ") + NameOf(s)); })
                .Exit([this, s] { journal.push_back(std::string("exit ") + NameOf(s)); });
        }
        // Setting Enter again replaces the action from the loop, which is why the expected
        // journals hold "enter C" once per visit.
        machine.On(S::C).Enter([this] {
            journal.push_back("enter C");
            machine.ChangeState(S::D);
            journal.push_back("enter C done");
        });
    }
};

struct Case {
    const char* name;
    std::vector<S> changes;
    std::vector<std::string> journal;
    S final;
};

class StateMachineChanges : public testing::TestWithParam<Case> {};

TEST_P(StateMachineChanges, RunExitsAndEntersInOrder) {
    Journalled j;
    for (S s : GetParam().changes) j.machine.ChangeState(s);
    // The whole journal is compared, so an extra or misplaced action fails as surely as a missing
    // one.
    EXPECT_EQ(j.journal, GetParam().journal);
    EXPECT_EQ(j.machine.State(), GetParam().final);
}

// In the nested case, A to C runs exit A and enter C; inside that enter the change to D runs exit
// C and enter D, and only then is "enter C done" written. The outer change must not set C again
// afterwards, so the final state is D. In the last case the request for D adds nothing because the
// machine is already there.
INSTANTIATE_TEST_SUITE_P(
    Table, StateMachineChanges,
    testing::Values(
        Case{"FirstChangeEntersWithoutAnExit", {S::A}, {"enter A"}, S::A},
        Case{"ChangeExitsTheOldThenEntersTheNew", {S::A, S::B}, {"enter A", "exit A", "enter B"}, S::B},
        Case{"ChangeToTheCurrentStateRunsNothing", {S::A, S::A, S::A}, {"enter A"}, S::A},
        Case{"ChangeInsideAnEnterRunsInsideIt",
             {S::A, S::C},
             {"enter A", "exit A", "enter C", "exit C", "enter D", "enter C done"},
             S::D},
        Case{"ChangeBackAfterAPassThrough",
             {S::C, S::D, S::A},
             {"enter C", "exit C", "enter D", "enter C done", "exit D", "enter A"},
             S::A}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(StateMachine, HasNoStateAndUpdatesNothingBeforeTheFirstChange) {
    Journalled j;
    j.machine.Update();
    EXPECT_FALSE(j.machine.State().has_value());
    EXPECT_TRUE(j.journal.empty());
}

TEST(StateMachine, UpdateRunsOnlyTheCurrentStatesUpdate) {
    Journalled j;
    j.machine.ChangeState(S::B);
    j.machine.Update();
    j.machine.ChangeState(S::A);
    j.machine.Update();
    EXPECT_EQ(j.journal, (std::vector<std::string>{"enter B", "update B", "exit B", "enter A", "update A"}));
}

TEST(StateMachine, StatesWithoutActionsChangeQuietly) {
    fsm::StateMachine<S> machine;
    int exits = 0;
    // Only B is given an action, and A and C are never configured, so entering, updating and
    // leaving them must work without any.
    machine.On(S::B).Exit([&] { ++exits; });
    machine.ChangeState(S::A);
    machine.Update();
    machine.ChangeState(S::B);
    machine.ChangeState(S::C);
    EXPECT_EQ(machine.State(), S::C);
    EXPECT_EQ(exits, 1);
}

TEST(StateMachine, AChangeAskedForInsideAnExitIsRefusedAndTheMachineStaysUsable) {
    fsm::StateMachine<S> machine;
    machine.On(S::A).Exit([&] { machine.ChangeState(S::C); });
    machine.ChangeState(S::A);
    // The exception from the refused inner change passes through the exit action and out of the
    // outer call, which is abandoned before B is entered.
    EXPECT_THROW(machine.ChangeState(S::B), std::logic_error);
    EXPECT_EQ(machine.State(), S::A);
    // Passing nullptr clears the exit action; with it in place, every attempt to leave A would
    // throw again.
    machine.On(S::A).Exit(nullptr);
    machine.ChangeState(S::B);
    EXPECT_EQ(machine.State(), S::B);
}

}  // namespace
