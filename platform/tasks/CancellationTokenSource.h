#pragma once

#include <memory>

#include "tasks/CancellationToken.h"

namespace tasks {

namespace detail {
class CancellationState;
}

// Hands out tokens and cancels them. Copies share one source (cancelling any copy cancels all).
// Main thread only.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    // Requests cancellation: every callback registered on the tokens runs now, once. A second
    // call does nothing.
    void Cancel();
    bool IsCancellationRequested() const;

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace tasks
