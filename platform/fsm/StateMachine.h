#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace fsm {

// A state machine over an enumeration. Each state may have an enter, an update and an exit
// action. ChangeState runs, synchronously, the current state's exit and then the new state's
// enter; a change to the state the machine is already in runs nothing at all. The machine is in
// the new state while its enter runs, so an enter may itself ask for a further change: that
// change's exit and enter run at once, inside the first enter. A change asked for inside an
// exit is refused (the machine is between states then). Before the first change the machine has
// no state, and Update runs nothing.
template <typename TState>
requires std::is_enum_v<TState>
class StateMachine {
public:
    using Action = std::function<void()>;

    // The actions of one state, set one at a time: machine.On(S::A).Enter(...).Exit(...).
    class StateActions {
    public:
        StateActions& Enter(Action action) {
            _enter = std::move(action);
            return *this;
        }
        StateActions& Update(Action action) {
            _update = std::move(action);
            return *this;
        }
        StateActions& Exit(Action action) {
            _exit = std::move(action);
            return *this;
        }

    private:
        friend class StateMachine;
        Action _enter, _update, _exit;
    };

    StateActions& On(TState state) { return _states[state]; }

    std::optional<TState> State() const { return _current; }
    bool Is(TState state) const { return _current == state; }

    void ChangeState(TState next) {
        if (_current == next) return;
        if (_exiting) throw std::logic_error("a state change was asked for while a state was being left");
        if (_current) {
            _exiting = true;
            try {
                Run(*_current, &StateActions::_exit);
            } catch (...) {
                _exiting = false;
                throw;
            }
            _exiting = false;
        }
        _current = next;
        Run(next, &StateActions::_enter);
    }

    // Runs the current state's update, when there is a state and it has one.
    void Update() {
        if (_current) Run(*_current, &StateActions::_update);
    }

private:
    void Run(TState state, Action StateActions::*which) {
        auto it = _states.find(state);
        if (it == _states.end()) return;
        // A copy: the action may replace the state's actions while it runs.
        const Action action = it->second.*which;
        if (action) action();
    }

    std::map<TState, StateActions> _states;
    std::optional<TState> _current;
    bool _exiting = false;
};

}  // namespace fsm
