#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "tasks/Resumer.h"
#include "tasks/TaskRuntime.h"
#include "tasks/WorkerJob.h"

namespace tasks::detail {

// Runs a function on the engine's worker threads and resumes the waiting frame on the main
// thread, in the input phase of the frame that collects the result. The engine counts the job as
// external work from submission until the result is collected.
template <typename T>
class WorkerWait {
public:
    explicit WorkerWait(std::function<T()> work) : _job(std::make_shared<WorkerJob<T>>()) {
        _job->work = std::move(work);
    }
    // A frame destroyed while its job runs is simply not resumed; the result is dropped.
    ~WorkerWait() { _job->waiting = {}; }
    WorkerWait(const WorkerWait&) = delete;
    WorkerWait& operator=(const WorkerWait&) = delete;

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> frame) {
        auto& runtime = TaskRuntime::Current();
        engine::Engine* const engine = &runtime.Engine();
        _job->waiting = frame;
        engine->BeginExternalWork();
        // The worker threads are joined before the engine's queues go (see TaskRuntime), so the
        // engine outlives every job.
        runtime.Workers().Submit([job = _job, engine]() mutable {
            job->Run();
            engine->PostFromWorker([job = std::move(job), engine] {
                engine->EndExternalWork();
                job->work = nullptr;  // whatever the work captured is released on the main thread
                if (auto waiting = std::exchange(job->waiting, {})) Resumer::Handoff(waiting);
            });
        });
    }

    T await_resume() {
        if (_job->error) std::rethrow_exception(_job->error);
        if constexpr (!std::is_void_v<T>) return std::move(*_job->value);
    }

private:
    std::shared_ptr<WorkerJob<T>> _job;
};

}  // namespace tasks::detail
