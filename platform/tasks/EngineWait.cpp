#include "tasks/EngineWait.h"

#include <exception>
#include <utility>

#include "tasks/EngineLink.h"
#include "tasks/OperationCanceledError.h"
#include "tasks/Resumer.h"
#include "tasks/TaskRuntime.h"

namespace tasks::detail {

// Shared by the awaiter and the engine callbacks; the callbacks keep it alive, never the frame.
class EngineWait::State : public std::enable_shared_from_this<State> {
public:
    enum class Kind { After, Frames, EndOfFrame, Until };

    Kind kind = Kind::After;
    double seconds = 0;
    engine::TimeKind clock = engine::TimeKind::Scaled;
    int framesLeft = 0;
    std::function<bool()> condition;

    std::coroutine_handle<> waiting;  // the frame, until resumed or gone
    std::exception_ptr error;
    bool settled = false;

    void Arm(std::coroutine_handle<> frame, std::shared_ptr<EngineLink> engineLink) {
        waiting = frame;
        _link = std::move(engineLink);
        auto& engine = *_link->engine;
        auto self = shared_from_this();
        switch (kind) {
            case Kind::After:
                _scheduled = engine.ScheduleAfter(seconds, clock, [self] {
                    self->_scheduled = 0;
                    self->Complete(nullptr);
                });
                break;
            case Kind::Frames:
                ScheduleFrame();
                break;
            case Kind::EndOfFrame:
                engine.Post(engine::Phase::EndOfFrame, [self] {
                    if (!self->settled) self->Complete(nullptr);
                });
                break;
            case Kind::Until:
                _frameCallback = engine.AddFrameCallback(engine::Phase::Update, [self] { self->Poll(); });
                break;
        }
    }

    void Cancel() {
        if (settled) return;
        Settle(std::make_exception_ptr(OperationCanceledError()));
        if (!waiting || !_link->Alive()) return;
        _link->engine->Post(engine::Phase::Timers, [self = shared_from_this()] { self->ResumeWaiting(); });
    }

    // The frame is gone or has resumed: nothing may resume it any more.
    void Abandon() {
        waiting = {};
        Unhook();
    }

private:
    void ScheduleFrame() {
        _scheduled = _link->engine->ScheduleNextFrame([self = shared_from_this()] {
            self->_scheduled = 0;
            if (--self->framesLeft > 0)
                self->ScheduleFrame();
            else
                self->Complete(nullptr);
        });
    }

    void Poll() {
        if (settled) return;
        try {
            if (!condition()) return;
        } catch (...) {
            Complete(std::current_exception());
            return;
        }
        Complete(nullptr);
    }

    void Complete(std::exception_ptr e) {
        Settle(std::move(e));
        ResumeWaiting();
    }

    void Settle(std::exception_ptr e) {
        settled = true;
        error = std::move(e);
        Unhook();
    }

    void ResumeWaiting() {
        if (auto frame = std::exchange(waiting, {})) Resumer::Handoff(frame);
    }

    void Unhook() {
        if (_link && _link->Alive()) {
            if (_scheduled) _link->engine->CancelScheduled(_scheduled);
            if (_frameCallback) _link->engine->RemoveFrameCallback(_frameCallback);
        }
        _scheduled = 0;
        _frameCallback = 0;
    }

    std::shared_ptr<EngineLink> _link;
    engine::CallbackId _scheduled = 0;
    engine::CallbackId _frameCallback = 0;
};

EngineWait::EngineWait(std::shared_ptr<State> state, CancellationToken token)
    : _state(std::move(state)), _token(std::move(token)) {}

EngineWait EngineWait::After(double seconds, engine::TimeKind clock, CancellationToken token) {
    auto state = std::make_shared<State>();
    state->kind = State::Kind::After;
    state->seconds = seconds;
    state->clock = clock;
    return EngineWait(std::move(state), std::move(token));
}

EngineWait EngineWait::Frames(int frames, CancellationToken token) {
    auto state = std::make_shared<State>();
    state->kind = State::Kind::Frames;
    state->framesLeft = frames;
    return EngineWait(std::move(state), std::move(token));
}

EngineWait EngineWait::EndOfFrame(CancellationToken token) {
    auto state = std::make_shared<State>();
    state->kind = State::Kind::EndOfFrame;
    return EngineWait(std::move(state), std::move(token));
}

EngineWait EngineWait::Until(std::function<bool()> condition, CancellationToken token) {
    auto state = std::make_shared<State>();
    state->kind = State::Kind::Until;
    state->condition = std::move(condition);
    return EngineWait(std::move(state), std::move(token));
}

EngineWait::~EngineWait() {
    _registration.Unregister();
    _state->Abandon();
}

bool EngineWait::await_ready() {
    if (_token.IsCancellationRequested()) {
        _state->settled = true;
        _state->error = std::make_exception_ptr(OperationCanceledError());
        return true;
    }
    if (_state->kind == State::Kind::Frames && _state->framesLeft <= 0) return true;
    if (_state->kind == State::Kind::Until && _state->condition()) return true;
    return false;
}

void EngineWait::await_suspend(std::coroutine_handle<> frame) {
    _state->Arm(frame, TaskRuntime::Current().Link());
    if (_token.CanBeCanceled()) {
        std::weak_ptr<State> weak = _state;
        _registration = _token.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        });
    }
}

void EngineWait::await_resume() const {
    if (_state->error) std::rethrow_exception(_state->error);
}

}  // namespace tasks::detail
