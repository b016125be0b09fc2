#pragma once

#include <cstddef>
#include <vector>

#include "tasks/SettleAwaiter.h"
#include "tasks/Task.h"

namespace tasks {

// Starts every task at once and finishes when the last has finished, with their values in input
// order. When some failed, it fails (once all have finished) with the error of the first of
// them in input order.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (auto& task : tasks) task.Start();
    for (auto& task : tasks) {
        detail::SettleAwaiter<T> settled(task);
        co_await settled;
    }
    std::vector<T> values;
    values.reserve(tasks.size());
    for (auto& task : tasks) values.push_back(std::move(task.Result()));
    co_return values;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace tasks
