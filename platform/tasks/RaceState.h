#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "tasks/Resumer.h"
#include "tasks/SettleAwaiter.h"
#include "tasks/Task.h"

namespace tasks::detail {

// The outcome of a race between tasks (and timers): the first to finish wins, and its value or
// error is kept; later finishers are ignored.
template <typename T>
class RaceState {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

    // Suspends until the race has a winner.
    class Wait {
    public:
        explicit Wait(std::shared_ptr<RaceState> state) : _state(std::move(state)) {}
        ~Wait() { _state->_waiting = {}; }
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

        bool await_ready() const noexcept { return _state->HasWinner(); }
        void await_suspend(std::coroutine_handle<> frame) const noexcept { _state->_waiting = frame; }
        void await_resume() const noexcept {}

    private:
        std::shared_ptr<RaceState> _state;
    };

    bool HasWinner() const { return _winner.has_value(); }
    std::size_t Winner() const { return *_winner; }

    // A finished task: wins when nothing has won yet.
    void Offer(std::size_t index, Task<T>& finished) {
        if (_winner) return;
        _winner = index;
        if (finished.IsFaulted()) {
            _error = finished.Error();
        } else if constexpr (std::is_void_v<T>) {
            _value = true;
        } else {
            _value.emplace(std::move(finished.Result()));
        }
        Wake();
    }
    // Something without a value (a timer): wins when nothing has won yet.
    void OfferSignal(std::size_t index) {
        if (_winner) return;
        _winner = index;
        Wake();
    }
    // The winner's value, or its error rethrown.
    Stored Take() {
        if (_error) std::rethrow_exception(_error);
        return std::move(*_value);
    }

private:
    void Wake() {
        if (auto frame = std::exchange(_waiting, {})) Resumer::Handoff(frame);
    }

    std::optional<std::size_t> _winner;
    std::optional<Stored> _value;
    std::exception_ptr _error;
    std::coroutine_handle<> _waiting;
};

// Runs one entrant of a race to its end and offers the result.
template <typename T>
Task<void> RaceEntry(Task<T> task, std::shared_ptr<RaceState<T>> state, std::size_t index) {
    SettleAwaiter<T> settled(task);
    co_await settled;
    state->Offer(index, task);
}

// Starts an entrant that runs on by itself, owned by the engine, whoever wins; its error goes
// nowhere but to the race.
template <typename T>
void StartEntrant(Task<T> task, std::shared_ptr<RaceState<T>> state, std::size_t index) {
    auto entry = RaceEntry(std::move(task), std::move(state), index);
    TaskAccess::Detach(entry, DetachMode::SwallowErrors);
}

}  // namespace tasks::detail
