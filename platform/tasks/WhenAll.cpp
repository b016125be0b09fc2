/*
 * Awaits the started tasks one by one and reads their results only after the last, so one failure
 * cannot cut the waiting short.
 */
#include "tasks/WhenAll.h"

namespace tasks {

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    for (auto& task : tasks) task.Start();
    for (auto& task : tasks) {
        detail::SettleAwaiter<void> settled(task);
        co_await settled;
    }
    for (auto& task : tasks) task.Result();
}

}  // namespace tasks
