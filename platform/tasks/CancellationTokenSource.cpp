/*
 * Creates the state that its tokens share and forwards to it; an exception from a callback leaves
 * through Cancel.
 */
#include "tasks/CancellationTokenSource.h"

#include "tasks/CancellationState.h"

namespace tasks {

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    _state->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return _state->IsCancelled();
}

}  // namespace tasks
