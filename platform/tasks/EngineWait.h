#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/EngineTypes.h"
#include "tasks/CancellationRegistration.h"
#include "tasks/CancellationToken.h"

namespace tasks::detail {

// The awaiter behind the engine waits: it registers the waiting frame with the engine's queues
// (timers, next-frame waits, end-of-frame work, update callbacks) and resumes it from there. A
// cancelled token ends the wait with OperationCanceledError in the timers phase that comes next
// (this frame's when it has not run yet). Destroying the awaiter (its frame was destroyed while
// waiting) takes the registration back, so nothing resumes a frame that is gone.
class EngineWait {
public:
    static EngineWait After(double seconds, engine::TimeKind clock, CancellationToken token);
    static EngineWait Frames(int frames, CancellationToken token);
    static EngineWait EndOfFrame(CancellationToken token);
    static EngineWait Until(std::function<bool()> condition, CancellationToken token);

    EngineWait(const EngineWait&) = delete;
    EngineWait& operator=(const EngineWait&) = delete;
    ~EngineWait();

    bool await_ready();
    void await_suspend(std::coroutine_handle<> frame);
    void await_resume() const;

private:
    class State;
    EngineWait(std::shared_ptr<State> state, CancellationToken token);

    std::shared_ptr<State> _state;
    CancellationToken _token;
    CancellationRegistration _registration;
};

}  // namespace tasks::detail
