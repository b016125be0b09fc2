#include "tasks/Resumer.h"

#include <cstddef>
#include <vector>

namespace tasks::detail {
namespace {

// One level per Run on the call stack (a Start inside a running task opens a nested one).
struct Level {
    std::vector<std::coroutine_handle<>> queue;
    std::size_t next = 0;
};

thread_local std::vector<Level> t_levels;

class LevelScope {
public:
    LevelScope() : _index(t_levels.size()) { t_levels.emplace_back(); }
    ~LevelScope() { t_levels.pop_back(); }
    LevelScope(const LevelScope&) = delete;
    LevelScope& operator=(const LevelScope&) = delete;

    // The next queued frame of this level, or a null handle when the level has drained.
    std::coroutine_handle<> Next() const {
        Level& level = t_levels[_index];
        if (level.next == level.queue.size()) {
            level.queue.clear();
            level.next = 0;
            return {};
        }
        return level.queue[level.next++];
    }

private:
    std::size_t _index;
};

}  // namespace

void Resumer::Run(std::coroutine_handle<> frame) {
    const LevelScope scope;
    frame.resume();
    while (auto next = scope.Next()) next.resume();
}

void Resumer::Handoff(std::coroutine_handle<> frame) {
    if (t_levels.empty()) {
        Run(frame);
        return;
    }
    t_levels.back().queue.push_back(frame);
}

}  // namespace tasks::detail
