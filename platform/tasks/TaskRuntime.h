#pragma once

#include <memory>

#include "tasks/EngineLink.h"
#include "tasks/WorkerPool.h"

namespace engine {
class Engine;
}

namespace tasks::detail {

// The tasks module's per-engine state (an engine static): the link its frames and callbacks
// hold, the fire-and-forget frames it owns, and the worker threads of RunOnWorker.
//
// When the engine goes, this goes with its statics, before the engine's queues: it marks the
// link dead (so no frame calls into the engine any more), joins the worker threads (jobs not yet
// begun are dropped; results of finished ones wait in the engine's worker queue, which then drops
// them), and destroys every fire-and-forget frame still suspended, without resuming it. Frames a
// Task object still owns are destroyed by that object. The scenes are unloaded by then, and other
// engine statics may already be gone: what a frame's locals do when destroyed must not reach them.
class TaskRuntime {
public:
    TaskRuntime();
    ~TaskRuntime();
    TaskRuntime(const TaskRuntime&) = delete;
    TaskRuntime& operator=(const TaskRuntime&) = delete;

    static TaskRuntime& Of(engine::Engine& engine);
    // The runtime of the current engine (raises std::logic_error when no engine runs).
    static TaskRuntime& Current();

    engine::Engine& Engine() const { return *_link->engine; }
    const std::shared_ptr<EngineLink>& Link() const { return _link; }
    WorkerPool& Workers();

private:
    std::shared_ptr<EngineLink> _link;
    std::unique_ptr<WorkerPool> _workers;
    bool _bound = false;
};

}  // namespace tasks::detail
