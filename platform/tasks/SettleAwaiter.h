#pragma once

#include <coroutine>

#include "tasks/Task.h"

namespace tasks::detail {

// Waits for a task to finish without taking its value or rethrowing its error (starting it when
// it has not started). The task must outlive the wait.
template <typename T>
class SettleAwaiter {
public:
    explicit SettleAwaiter(Task<T>& task) : _task(task) {}

    bool await_ready() const {
        if (!_task.IsValid()) throw std::logic_error("awaiting an empty task");
        return _task.IsDone();
    }
    void await_suspend(std::coroutine_handle<> awaiting) const { TaskAccess::AwaitFrom(_task, awaiting); }
    void await_resume() const noexcept {}

private:
    Task<T>& _task;
};

}  // namespace tasks::detail
