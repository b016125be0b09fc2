#pragma once

#include <functional>

#include "support/TestEngine.h"
#include "tasks/Task.h"

namespace testing_support {

// Steps frames until `done` holds, waiting for worker jobs between frames (a real wait for real
// work, not for time); gives up after `maxFrames`.
inline bool StepUntil(testing_support::TestEngine& t, const std::function<bool()>& done,
                      int maxFrames = 2000) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        t.Step();
        if (!done() && t->ExternalWorkPending()) t->WaitForWorkers(50);
    }
    return done();
}

// Steps until no worker job or web request is left.
inline bool StepUntilIdle(testing_support::TestEngine& t) {
    return StepUntil(t, [&t] { return !t->ExternalWorkPending(); });
}

// Starts `task` and steps until it is done. Returns whether it finished.
template <typename T>
bool Run(testing_support::TestEngine& t, tasks::Task<T>& task) {
    task.Start();
    return StepUntil(t, [&task] { return task.IsDone(); });
}

}  // namespace testing_support
