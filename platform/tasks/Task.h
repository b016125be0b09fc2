#pragma once

#include <coroutine>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "tasks/TaskPromise.h"

namespace tasks {

namespace detail {
struct TaskAccess;
}

// A lazy coroutine producing a T. It starts when it is awaited or when Start or Forget is
// called, runs until it first waits, and from then on is resumed by the engine loop through the
// waits it uses (Delay, NextFrame, ...). An error it raises reaches the coroutine awaiting it.
//
// A Task owns its frame and destroys it with itself, wherever the frame has got to: a task
// destroyed while it waits simply never resumes. Forget hands the frame to the engine instead,
// which frees it once it finishes, or when the engine itself goes.
//
// With g++ 12, write coroutines so: lambdas that are coroutines capture nothing (pass state as
// parameters), parameters are taken by value, and temporaries are bound to named locals before
// a co_await.
template <typename T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;
    using ValueType = T;

    Task() noexcept = default;
    explicit Task(Handle frame) noexcept : _frame(frame) {}
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    // False for a default-made, moved-from or forgotten task.
    bool IsValid() const noexcept { return static_cast<bool>(_frame); }
    bool IsStarted() const noexcept { return _frame && _frame.promise().IsStarted(); }
    bool IsDone() const noexcept { return _frame && _frame.promise().IsDone(); }
    bool IsFaulted() const noexcept { return IsDone() && _frame.promise().Error(); }
    // The error a finished task ended with (null when it succeeded or has not finished).
    std::exception_ptr Error() const noexcept {
        return IsDone() ? _frame.promise().Error() : std::exception_ptr();
    }

    // Starts the task now; it runs until it first waits. Does nothing once started.
    void Start() { Frame().promise().Start(_frame); }
    // Starts the task (when not started) and lets it run on by itself: the engine owns the frame
    // from now on and frees it when the task finishes. An error it ends with is written to the
    // engine log as an error line (a cancellation is not). This task becomes empty.
    void Forget() { Detach(detail::DetachMode::LogErrors); }

    // The value of a finished task, or its error rethrown. Raises std::logic_error when the task
    // has not finished.
    std::add_lvalue_reference_t<T> Result() {
        if (!IsDone()) throw std::logic_error("the task has not finished");
        return _frame.promise().Value();
    }

    // Awaiting a named task leaves the value in it (the expression is a reference to it);
    // awaiting a temporary or a moved task moves the value out.
    auto operator co_await() & noexcept { return Awaiter<false>{_frame}; }
    auto operator co_await() && noexcept { return Awaiter<true>{_frame}; }

private:
    friend struct detail::TaskAccess;

    template <bool MoveOut>
    struct Awaiter {
        Handle frame;

        bool await_ready() const {
            if (!frame) throw std::logic_error("awaiting an empty task");
            return frame.promise().IsDone();
        }
        void await_suspend(std::coroutine_handle<> awaiting) const {
            frame.promise().AwaitFrom(frame, awaiting);
        }
        decltype(auto) await_resume() const {
            if constexpr (std::is_void_v<T>) {
                frame.promise().Value();
            } else if constexpr (MoveOut) {
                return T(std::move(frame.promise().Value()));
            } else {
                return frame.promise().Value();
            }
        }
    };

    Handle Frame() const {
        if (!_frame) throw std::logic_error("the task is empty");
        return _frame;
    }
    void Detach(detail::DetachMode mode) {
        auto frame = Frame();
        frame.promise().Detach(frame, mode);
        _frame = {};
        detail::PromiseBase::RunDetached(frame, frame.promise());
    }
    void Reset() noexcept {
        if (_frame) std::exchange(_frame, {}).destroy();
    }

    Handle _frame;
};

namespace detail {

// Module-internal access to a task's frame.
struct TaskAccess {
    template <typename T>
    static void Detach(Task<T>& task, DetachMode mode) {
        task.Detach(mode);
    }
    template <typename T>
    static void AwaitFrom(Task<T>& task, std::coroutine_handle<> awaiting) {
        auto frame = task.Frame();
        frame.promise().AwaitFrom(frame, awaiting);
    }
};

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(Task<T>::Handle::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(Task<void>::Handle::from_promise(*this));
}

}  // namespace detail
}  // namespace tasks
