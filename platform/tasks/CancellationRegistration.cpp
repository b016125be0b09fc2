/*
 * Ties a callback's registration to an object's lifetime through an id and a weak reference to the
 * state. Id 0 means that nothing is registered.
 */
#include "tasks/CancellationRegistration.h"

#include <utility>

#include "tasks/CancellationState.h"

namespace tasks {

CancellationRegistration::CancellationRegistration(std::weak_ptr<detail::CancellationState> state,
                                                   std::uint64_t id)
    : _state(std::move(state)), _id(id) {}

// Zeroing the source's id keeps its destructor from removing the callback that now belongs here.
CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    // Without this test, a self-move would unregister the callback it should keep.
    if (this != &other) {
        Unregister();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    Unregister();
}

void CancellationRegistration::Unregister() {
    if (_id == 0) return;
    if (auto state = _state.lock()) state->Remove(_id);
    _state.reset();
    _id = 0;
}

}  // namespace tasks
