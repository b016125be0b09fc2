#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tasks::detail {

// The shared state of a cancellation source and its tokens: the flag and the registered callbacks.
// Main thread only.
class CancellationState {
public:
    bool IsCancelled() const { return _cancelled; }
    // Runs every registered callback once, in registration order; a second call does nothing.
    // A callback removed by an earlier one is skipped. The first exception a callback throws is
    // rethrown once all have run.
    void Cancel();
    // Registers `callback`; returns its id, or 0 when already cancelled (the callback is not kept).
    std::uint64_t Add(std::function<void()> callback);
    void Remove(std::uint64_t id);

private:
    struct Entry {
        std::uint64_t id;
        std::function<void()> callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    std::uint64_t _nextId = 1;
    bool _cancelled = false;
};

}  // namespace tasks::detail
