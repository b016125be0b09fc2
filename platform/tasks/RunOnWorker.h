#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "tasks/Task.h"
#include "tasks/WorkerWait.h"

namespace tasks {

// Runs `work` on one of the engine's worker threads (a few, started on first use, joined when
// the engine goes) and resumes the awaiting coroutine on the main thread, in the input phase of
// a coming frame. An error `work` raises reaches the awaiter on the main thread. While the job is
// out, the engine reports external work pending; tests step frames (waiting with
// Engine::WaitForWorkers) until the task is done. `work` runs on another thread: it must not touch
// the engine, scene objects or anything else of the main thread.
template <typename T>
Task<T> RunOnWorker(std::function<T()> work) {
    detail::WorkerWait<T> wait(std::move(work));
    if constexpr (std::is_void_v<T>) {
        co_await wait;
    } else {
        T value = co_await wait;
        co_return value;
    }
}

// The same for any callable: RunOnWorker([] { return Decode(bytes); }).
template <typename F>
requires(std::is_invocable_v<F&> &&
         !std::is_same_v<std::decay_t<F>, std::function<std::invoke_result_t<F&>()>>) auto RunOnWorker(F work)
    -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    return RunOnWorker<R>(std::function<R()>(std::move(work)));
}

}  // namespace tasks
