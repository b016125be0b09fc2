/*
 * Forwards queries and registrations to the shared cancellation state, treating a null state as
 * never cancelled.
 */
#include "tasks/CancellationToken.h"

#include <utility>

#include "tasks/CancellationState.h"
#include "tasks/OperationCanceledError.h"

namespace tasks {

CancellationToken::CancellationToken(std::shared_ptr<detail::CancellationState> state)
    : _state(std::move(state)) {}

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->IsCancelled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    if (_state->IsCancelled()) {
        // Runs in the caller's stack, so its exception reaches the caller; nothing is stored,
        // hence the empty registration.
        callback();
        return {};
    }
    const auto id = _state->Add(std::move(callback));
    return CancellationRegistration(_state, id);
}

}  // namespace tasks
