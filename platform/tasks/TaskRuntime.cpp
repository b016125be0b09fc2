/*
 * Gives each engine one task state, bound to it on first lookup, with a worker pool made on first
 * demand and torn down before the detached frames.
 */
#include "tasks/TaskRuntime.h"

#include <algorithm>
#include <thread>

#include "engine/Engine.h"

namespace tasks::detail {
namespace {

std::size_t WorkerCount() {
    // A reported 0 (unknown) or 1 becomes 2 threads, and 16 becomes 4.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4);
}

}  // namespace

TaskRuntime::TaskRuntime() : _link(std::make_shared<EngineLink>()) {}

TaskRuntime::~TaskRuntime() {
    _link->engine = nullptr;
    _workers.reset();
    auto& detached = _link->detached;
    while (!detached.empty()) {
        // Taken out before it is destroyed, so no iterator is held if the frame's locals change
        // the container.
        auto node = detached.extract(detached.begin());
        node.mapped().destroy();
    }
}

TaskRuntime& TaskRuntime::Of(engine::Engine& engine) {
    auto& runtime = engine.Static<TaskRuntime>();
    if (!runtime._bound) {
        runtime._bound = true;
        runtime._link->engine = &engine;
    }
    return runtime;
}

TaskRuntime& TaskRuntime::Current() {
    return Of(engine::Engine::Current());
}

WorkerPool& TaskRuntime::Workers() {
    if (!_workers) _workers = std::make_unique<WorkerPool>(WorkerCount());
    return *_workers;
}

}  // namespace tasks::detail
