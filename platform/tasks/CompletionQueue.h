#pragma once

#include <coroutine>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "tasks/Resumer.h"
#include "tasks/SettleAwaiter.h"
#include "tasks/Task.h"

namespace tasks {

// A when-any over a list that shrinks: starts every task at once and hands their outcomes out one
// at a time, in the order in which they finish. Each Next waits for the first of the tasks not
// yet handed out. Tasks still running when the queue goes run on to their end, owned by the
// engine, and their values and errors are dropped. Main thread only.
template <typename T>
requires(!std::is_void_v<T>) class CompletionQueue {
public:
    explicit CompletionQueue(std::vector<Task<T>> tasks) : _state(std::make_shared<State>()) {
        _state->total = tasks.size();
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            auto relay = Relay(std::move(tasks[i]), _state, i);
            detail::TaskAccess::Detach(relay, detail::DetachMode::SwallowErrors);
        }
    }
    CompletionQueue(const CompletionQueue&) = delete;
    CompletionQueue& operator=(const CompletionQueue&) = delete;

    // Tasks not handed out yet.
    std::size_t Remaining() const { return _state->total - _state->taken; }

    // The next task to finish (at once when one has finished already): its index in the list
    // given and its value; the error of a task that failed is raised here instead. Fails with
    // std::logic_error when none remains, and when another Next is still waiting.
    Task<std::pair<std::size_t, T>> Next() { return Take(_state); }

private:
    struct Finished {
        std::size_t index;
        std::optional<T> value;
        std::exception_ptr error;
    };
    struct State {
        std::size_t total = 0;
        std::size_t taken = 0;
        std::deque<Finished> finished;
        std::coroutine_handle<> waiting;
    };

    class Wait {
    public:
        explicit Wait(std::shared_ptr<State> state) : _state(std::move(state)) {}
        ~Wait() { _state->waiting = {}; }
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

        bool await_ready() const noexcept { return !_state->finished.empty(); }
        void await_suspend(std::coroutine_handle<> frame) const noexcept { _state->waiting = frame; }
        void await_resume() const noexcept {}

    private:
        std::shared_ptr<State> _state;
    };

    static Task<void> Relay(Task<T> task, std::shared_ptr<State> state, std::size_t index) {
        detail::SettleAwaiter<T> settled(task);
        co_await settled;
        Finished finished{index, std::nullopt, task.Error()};
        if (!finished.error) finished.value.emplace(std::move(task.Result()));
        state->finished.push_back(std::move(finished));
        if (auto frame = std::exchange(state->waiting, {})) detail::Resumer::Handoff(frame);
    }

    static Task<std::pair<std::size_t, T>> Take(std::shared_ptr<State> state) {
        if (state->taken == state->total) throw std::logic_error("no task is left in the completion queue");
        if (state->waiting) throw std::logic_error("the completion queue is already being waited for");
        Wait wait(state);
        co_await wait;
        Finished next = std::move(state->finished.front());
        state->finished.pop_front();
        ++state->taken;
        if (next.error) std::rethrow_exception(next.error);
        co_return std::pair<std::size_t, T>(next.index, std::move(*next.value));
    }

    std::shared_ptr<State> _state;
};

}  // namespace tasks
