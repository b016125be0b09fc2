#pragma once

#include <coroutine>
#include <exception>
#include <memory>

namespace tasks::detail {

struct EngineLink;

// What becomes of the error of a fire-and-forget frame.
enum class DetachMode { LogErrors, SwallowErrors };

// The part of a task's promise that does not depend on its result type: progress, error, the
// coroutine waiting for it, and, once detached, the engine runtime that owns the frame.
class PromiseBase {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> self) const noexcept {
            self.promise().Finish(self);
        }
        void await_resume() const noexcept {}
    };

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

    bool IsStarted() const noexcept { return _started; }
    bool IsDone() const noexcept { return _done; }
    const std::exception_ptr& Error() const noexcept { return _error; }

    // Starts the frame now (it runs until it first suspends); does nothing once started.
    void Start(std::coroutine_handle<> self);
    // Makes `awaiting` the frame's continuation, starting the frame (through the resumer) when it
    // has not started. Raises std::logic_error when another coroutine already waits for it.
    void AwaitFrom(std::coroutine_handle<> self, std::coroutine_handle<> awaiting);
    // Gives the frame to the current engine's task runtime, which frees it when it finishes. May
    // raise (no engine, or a coroutine awaits the frame); the caller still owns the frame then.
    void Detach(std::coroutine_handle<> self, DetachMode mode);
    // After Detach, once the caller let go of the frame: starts it when it has not started, or
    // reports and frees it when it has already finished.
    static void RunDetached(std::coroutine_handle<> self, PromiseBase& promise);
    // Writes the error of a frame nobody awaits to the engine log (cancellations excepted).
    static void Report(const std::exception_ptr& error, DetachMode mode) noexcept;

    void Finish(std::coroutine_handle<> self) noexcept;

private:
    std::coroutine_handle<> _continuation;
    std::exception_ptr _error;
    std::shared_ptr<EngineLink> _owner;
    DetachMode _mode = DetachMode::LogErrors;
    bool _started = false;
    bool _done = false;
};

}  // namespace tasks::detail
