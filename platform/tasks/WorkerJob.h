#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace tasks::detail {

// One RunOnWorker call in flight: the work, its outcome, and the frame waiting for it. The worker
// thread touches only the work and the outcome, and hands the job back to the main thread
// before anything else reads them.
template <typename T>
struct WorkerJob {
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

    std::function<T()> work;
    std::optional<Stored> value;
    std::exception_ptr error;
    std::coroutine_handle<> waiting;  // main thread only

    // On the worker thread.
    void Run() noexcept {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                value = true;
            } else {
                value.emplace(work());
            }
        } catch (...) {
            error = std::current_exception();
        }
    }
};

}  // namespace tasks::detail
