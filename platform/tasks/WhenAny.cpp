/*
 * Races void tasks through one shared RaceState: each is entered under its list index, and the
 * winner's index becomes the result.
 */
#include "tasks/WhenAny.h"

namespace tasks {

Task<std::size_t> WhenAny(std::vector<Task<void>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    auto state = std::make_shared<detail::RaceState<void>>();
    for (std::size_t i = 0; i < tasks.size(); ++i) detail::StartEntrant(std::move(tasks[i]), state, i);
    detail::RaceState<void>::Wait wait(state);
    co_await wait;
    state->Take();
    co_return state->Winner();
}

}  // namespace tasks
