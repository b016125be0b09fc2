#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "tasks/RaceState.h"
#include "tasks/Task.h"

namespace tasks {

// Starts every task at once and finishes when the first one finishes, with its index in the
// list (and, for tasks with a value, that value); when the first to finish failed, it fails with
// that error. The others keep running to their end, owned by the engine; whatever they return
// or raise later is dropped. An empty list fails with std::invalid_argument.
template <typename T>
requires(!std::is_void_v<T>) Task<std::pair<std::size_t, T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    auto state = std::make_shared<detail::RaceState<T>>();
    for (std::size_t i = 0; i < tasks.size(); ++i) detail::StartEntrant(std::move(tasks[i]), state, i);
    typename detail::RaceState<T>::Wait wait(state);
    co_await wait;
    T value = state->Take();
    co_return std::pair<std::size_t, T>(state->Winner(), std::move(value));
}

Task<std::size_t> WhenAny(std::vector<Task<void>> tasks);

}  // namespace tasks
