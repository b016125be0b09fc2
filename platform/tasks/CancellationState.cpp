/*
 * Keeps the callbacks under ids and runs them on cancellation.
 */
#include "tasks/CancellationState.h"

#include <algorithm>
#include <exception>

namespace tasks::detail {

void CancellationState::Cancel() {
    if (_cancelled) return;
    _cancelled = true;
    // Callbacks may add or remove registrations, so the loop runs over a copy; it also keeps an
    // entry alive while its own callback unregisters it.
    const auto entries = _entries;
    std::exception_ptr first;
    for (const auto& entry : entries) {
        if (entry->removed) continue;
        entry->removed = true;
        try {
            entry->callback();
        } catch (...) {
            // If the second and third of three callbacks throw, all three still run and the
            // second's exception is rethrown.
            if (!first) first = std::current_exception();
        }
    }
    _entries.clear();
    if (first) std::rethrow_exception(first);
}

std::uint64_t CancellationState::Add(std::function<void()> callback) {
    if (_cancelled) return 0;
    const std::uint64_t id = _nextId++;
    _entries.push_back(std::make_shared<Entry>(Entry{id, std::move(callback)}));
    return id;
}

// The flag reaches entries that a running Cancel holds in its copy; an unknown id does nothing.
void CancellationState::Remove(std::uint64_t id) {
    for (const auto& entry : _entries)
        if (entry->id == id) entry->removed = true;
    std::erase_if(_entries, [id](const auto& entry) { return entry->id == id; });
}

}  // namespace tasks::detail
