#pragma once

#include <memory>
#include <type_traits>

#include "engine/EngineTypes.h"
#include "tasks/RaceState.h"
#include "tasks/ScheduledCall.h"
#include "tasks/Task.h"
#include "tasks/TimeoutError.h"

namespace tasks {

// Starts `task` and finishes with its value (or error) when it finishes within `seconds` of the
// scaled clock (the unscaled one when `ignoreTimeScale`); otherwise fails with TimeoutError in
// the timers phase the time runs out in. The work is not aborted: a task that runs over keeps
// running to its end, owned by the engine, and its value or error is dropped.
template <typename T>
Task<T> Timeout(Task<T> task, double seconds, bool ignoreTimeScale = false) {
    auto state = std::make_shared<detail::RaceState<T>>();
    detail::StartEntrant(std::move(task), state, 0);
    const std::weak_ptr<detail::RaceState<T>> weak = state;
    const detail::ScheduledCall timer(
        seconds, ignoreTimeScale ? engine::TimeKind::Unscaled : engine::TimeKind::Scaled, [weak] {
            if (auto s = weak.lock()) s->OfferSignal(1);
        });
    typename detail::RaceState<T>::Wait wait(state);
    co_await wait;
    if (state->Winner() == 1) throw TimeoutError(seconds);
    if constexpr (std::is_void_v<T>) {
        state->Take();
    } else {
        T value = state->Take();
        co_return value;
    }
}

}  // namespace tasks
