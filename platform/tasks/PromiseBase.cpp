/*
 * Carries a task frame from its first resumption to its end. Start runs it directly, while
 * AwaitFrom records the awaiting frame and queues this one. At final suspension Finish wakes that
 * continuation or, for a detached frame, reports the error and frees it. Detach must precede
 * RunDetached.
 */
#include "tasks/PromiseBase.h"

#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "tasks/EngineLink.h"
#include "tasks/OperationCanceledError.h"
#include "tasks/Resumer.h"
#include "tasks/TaskRuntime.h"

namespace tasks::detail {

void PromiseBase::Start(std::coroutine_handle<> self) {
    if (_started) return;
    _started = true;
    Resumer::Run(self);
}

void PromiseBase::AwaitFrom(std::coroutine_handle<> self, std::coroutine_handle<> awaiting) {
    if (_continuation) throw std::logic_error("a task can be awaited by one coroutine at a time");
    // Set before the handoff: Handoff may run the frame at once, and Finish must find its
    // continuation.
    _continuation = awaiting;
    if (!_started) {
        _started = true;
        Resumer::Handoff(self);
    }
}

void PromiseBase::Detach(std::coroutine_handle<> self, DetachMode mode) {
    _mode = mode;
    // A finished frame gets no owner; RunDetached reports and destroys it using the mode stored
    // above.
    if (_done) return;
    if (_continuation) throw std::logic_error("a task that is awaited cannot be forgotten");
    auto& runtime = TaskRuntime::Current();
    runtime.Link()->Adopt(self);
    // Set last, so if Adopt raises, _owner stays null and the Task still frees the frame.
    _owner = runtime.Link();
}

void PromiseBase::RunDetached(std::coroutine_handle<> self, PromiseBase& promise) {
    if (promise._done) {
        Report(promise._error, promise._mode);
        self.destroy();
        return;
    }
    // May finish and free the frame before returning.
    promise.Start(self);
}

void PromiseBase::Report(const std::exception_ptr& error, DetachMode mode) noexcept {
    if (!error || mode == DetachMode::SwallowErrors) return;
    try {
        try {
            std::rethrow_exception(error);
        } catch (const OperationCanceledError&) {
        } catch (const std::exception& e) {
            base::Log::Error(e.what());
        } catch (...) {
            base::Log::Error("a task failed with an exception of unknown type");
        }
    } catch (...) {
        // Logging itself failed; nothing more can be done for a frame nobody awaits.
    }
}

void PromiseBase::Finish(std::coroutine_handle<> self) noexcept {
    _done = true;
    if (_continuation) {
        Resumer::Handoff(std::exchange(_continuation, {}));
        return;
    }
    if (!_owner) return;  // a Task object owns the frame and frees it
    // Moved to a local because destroy ends this promise too; for the same reason Report reads
    // _error first.
    const auto owner = std::move(_owner);
    owner->Release(self);
    Report(_error, _mode);
    self.destroy();
}

}  // namespace tasks::detail
