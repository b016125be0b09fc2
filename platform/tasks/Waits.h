#pragma once

#include <functional>

#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

namespace tasks {

// Waits on the engine loop. Each is a task: lazy like any other, so its time counts from when it
// starts (is awaited, or started by WhenAll and the like). A cancelled token ends a wait with
// OperationCanceledError in the coming timers phase (at once when it was cancelled before the
// wait began).

// Resumes in the timers phase once `seconds` have passed on the scaled clock, or on the unscaled
// one when `ignoreTimeScale`. A zero delay resumes in this frame's timers phase when it has not
// run yet, else in the next frame's.
Task<void> Delay(double seconds, bool ignoreTimeScale = false, CancellationToken token = {});
// Resumes in the timers phase `frames` frames later (at once for 0 or fewer).
Task<void> DelayFrame(int frames, CancellationToken token = {});
// Resumes in the timers phase of the next frame.
Task<void> NextFrame(CancellationToken token = {});
// The same as NextFrame.
Task<void> Yield(CancellationToken token = {});
// Resumes in the end-of-frame phase of this frame when it has not run yet, else of the next.
Task<void> EndOfFrame(CancellationToken token = {});
// Finishes at once when `condition` holds, else checks it each frame in the update phase and
// resumes there once it holds. An error the condition raises ends the wait with that error.
Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

// A task that is finished as soon as it starts.
Task<void> CompletedTask();
template <typename T>
Task<T> FromResult(T value) {
    co_return value;
}

}  // namespace tasks
