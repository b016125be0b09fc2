/*
 * Wraps each kind of EngineWait in a coroutine that builds it, awaits it and finishes. Arguments
 * are taken by value and the wait is a named local, so both live in the coroutine frame while it
 * is suspended.
 */
#include "tasks/Waits.h"

#include <utility>

#include "tasks/EngineWait.h"

namespace tasks {

Task<void> Delay(double seconds, bool ignoreTimeScale, CancellationToken token) {
    auto wait = detail::EngineWait::After(
        seconds, ignoreTimeScale ? engine::TimeKind::Unscaled : engine::TimeKind::Scaled, std::move(token));
    co_await wait;
}

Task<void> DelayFrame(int frames, CancellationToken token) {
    auto wait = detail::EngineWait::Frames(frames, std::move(token));
    co_await wait;
}

Task<void> NextFrame(CancellationToken token) {
    auto wait = detail::EngineWait::Frames(1, std::move(token));
    co_await wait;
}

Task<void> Yield(CancellationToken token) {
    auto wait = detail::EngineWait::Frames(1, std::move(token));
    co_await wait;
}

Task<void> EndOfFrame(CancellationToken token) {
    auto wait = detail::EngineWait::EndOfFrame(std::move(token));
    co_await wait;
}

Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    auto wait = detail::EngineWait::Until(std::move(condition), std::move(token));
    co_await wait;
}

Task<void> CompletedTask() {
    // Makes the body a coroutine; without it the function would have to return a Task itself.
    co_return;
}

}  // namespace tasks
