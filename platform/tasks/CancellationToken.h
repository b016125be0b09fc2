#pragma once

#include <functional>
#include <memory>

#include "tasks/CancellationRegistration.h"

namespace tasks {

namespace detail {
class CancellationState;
}

// Observes a CancellationTokenSource. A default token is never cancelled. Copies observe the same
// source. Main thread only.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state);
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for a token that no source can cancel.
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    // Raises OperationCanceledError once cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // Runs `callback` when the source is cancelled (at once when it already is). Destroying the
    // returned registration unregisters the callback.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace tasks
