#pragma once

#include <coroutine>

namespace tasks::detail {

// Resumes task frames without nesting one resumption inside another. A frame that hands control
// to another one (a task awaiting a child, a child finishing back to its awaiter) queues it here
// and suspends; the run that is going on resumes it once the current frame has suspended. So a
// long chain of awaits that complete at once runs in a loop at a constant stack depth, whatever
// the optimisation level. Main thread only.
class Resumer {
public:
    // Resumes `frame` now and, before returning, everything handed off while it runs.
    static void Run(std::coroutine_handle<> frame);
    // Resumes `frame` after the frame that is running suspends, or at once when nothing runs.
    static void Handoff(std::coroutine_handle<> frame);
};

}  // namespace tasks::detail
