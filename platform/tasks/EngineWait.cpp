/*
 * Lets a coroutine wait for a delay, a number of frames, the end of a frame or a condition, with
 * cancellation. await_ready skips suspension when the token is already cancelled or nothing is
 * left to wait for; otherwise await_suspend arms the State on the engine and then registers with
 * the token. An engine callback or a cancellation settles the State and hands the frame to
 * Resumer, after which await_resume rethrows a stored error. The destructor withdraws the hooks,
 * so no late callback resumes a frame that is gone.
 */
#include "tasks/EngineWait.h"

#include <exception>
#include <utility>

#include "engine/Engine.h"
#include "tasks/EngineLink.h"
#include "tasks/OperationCanceledError.h"
#include "tasks/Resumer.h"
#include "tasks/TaskRuntime.h"

namespace tasks::detail {

// Shared by the awaiter and the engine callbacks; the callbacks keep it alive, never the frame.
class EngineWait::State : public std::enable_shared_from_this<State> {
public:
    enum class Kind { After, Frames, EndOfFrame, Until };

    State(Kind kind, double seconds, engine::TimeKind clock, int frames, std::function<bool()> condition)
        : _kind(kind),
          _seconds(seconds),
          _clock(clock),
          _framesLeft(frames),
          _condition(std::move(condition)) {}

    // Whether the wait is over before it begins: a zero frame count, or a condition that holds.
    bool OverAtOnce() const {
        if (_kind == Kind::Frames) return _framesLeft <= 0;
        // An exception from the condition here passes straight through await_ready into the
        // awaiting coroutine.
        if (_kind == Kind::Until) return _condition();
        return false;
    }
    void FailAtOnce(std::exception_ptr e) {
        _settled = true;
        _error = std::move(e);
    }
    const std::exception_ptr& Error() const { return _error; }

    void Arm(std::coroutine_handle<> frame, std::shared_ptr<EngineLink> link) {
        _waiting = frame;
        _link = std::move(link);
        auto& engine = *_link->engine;
        auto self = shared_from_this();
        switch (_kind) {
            case Kind::After:
                _scheduled = engine.ScheduleAfter(_seconds, _clock, [self] {
                    // This id has fired, so it is cleared before Complete, whose Unhook would
                    // otherwise cancel it.
                    self->_scheduled = 0;
                    self->Complete(nullptr);
                });
                break;
            case Kind::Frames:
                ScheduleFrame();
                break;
            case Kind::EndOfFrame:
                engine.Post(engine::Phase::EndOfFrame, [self] {
                    // Post gives no id to cancel, so this callback may still run after a
                    // cancellation and has to check for itself. After Abandon it finds no frame
                    // and resumes nothing.
                    if (!self->_settled) self->Complete(nullptr);
                });
                break;
            case Kind::Until:
                _frameCallback = engine.AddFrameCallback(engine::Phase::Update, [self] { self->Poll(); });
                break;
        }
    }

    // Settles at once but resumes later, from a posted callback, so the coroutine does not run
    // inside the source's Cancel call. If the frame goes away in between, Abandon has cleared
    // _waiting and the posted callback does nothing. With the engine gone, nothing is posted.
    void Cancel() {
        if (_settled) return;
        Settle(std::make_exception_ptr(OperationCanceledError()));
        if (!_waiting || !_link->Alive()) return;
        _link->engine->Post(engine::Phase::Timers, [self = shared_from_this()] { self->ResumeWaiting(); });
    }

    // The frame is gone or has resumed: nothing may resume it any more.
    void Abandon() {
        _waiting = {};
        Unhook();
    }

private:
    // Chains one callback per frame. For 3 frames the counter goes 3, 2, 1, 0 and the third
    // callback completes the wait.
    void ScheduleFrame() {
        _scheduled = _link->engine->ScheduleNextFrame([self = shared_from_this()] {
            self->_scheduled = 0;
            if (--self->_framesLeft > 0)
                self->ScheduleFrame();
            else
                self->Complete(nullptr);
        });
    }

    void Poll() {
        if (_settled) return;
        try {
            if (!_condition()) return;
        } catch (...) {
            // The condition's exception becomes the result of the wait and surfaces in
            // await_resume, not in the engine's frame loop.
            Complete(std::current_exception());
            return;
        }
        Complete(nullptr);
    }

    void Complete(std::exception_ptr e) {
        // Settling must come first: the resumed coroutine reads the error and may destroy the
        // awaiter.
        Settle(std::move(e));
        ResumeWaiting();
    }

    void Settle(std::exception_ptr e) {
        _settled = true;
        _error = std::move(e);
        Unhook();
    }

    void ResumeWaiting() {
        // Taking the handle out while handing it over ensures that the frame is resumed at most
        // once.
        if (auto frame = std::exchange(_waiting, {})) Resumer::Handoff(frame);
    }

    void Unhook() {
        // The link is null if the wait was never armed, and an engine that is gone has no hooks to
        // remove. Clearing the ids makes a repeated call harmless.
        if (_link && _link->Alive()) {
            if (_scheduled) _link->engine->CancelScheduled(_scheduled);
            if (_frameCallback) _link->engine->RemoveFrameCallback(_frameCallback);
        }
        _scheduled = 0;
        _frameCallback = 0;
    }

    const Kind _kind;
    const double _seconds;
    const engine::TimeKind _clock;
    int _framesLeft;
    std::function<bool()> _condition;

    std::coroutine_handle<> _waiting;  // the frame, until resumed or gone
    std::exception_ptr _error;
    bool _settled = false;
    std::shared_ptr<EngineLink> _link;
    engine::CallbackId _scheduled = 0;
    engine::CallbackId _frameCallback = 0;
};

EngineWait::EngineWait(std::shared_ptr<State> state, CancellationToken token)
    : _state(std::move(state)), _token(std::move(token)) {}

EngineWait EngineWait::After(double seconds, engine::TimeKind clock, CancellationToken token) {
    return EngineWait(std::make_shared<State>(State::Kind::After, seconds, clock, 0, nullptr),
                      std::move(token));
}

EngineWait EngineWait::Frames(int frames, CancellationToken token) {
    return EngineWait(
        std::make_shared<State>(State::Kind::Frames, 0, engine::TimeKind::Unscaled, frames, nullptr),
        std::move(token));
}

EngineWait EngineWait::EndOfFrame(CancellationToken token) {
    return EngineWait(
        std::make_shared<State>(State::Kind::EndOfFrame, 0, engine::TimeKind::Unscaled, 0, nullptr),
        std::move(token));
}

EngineWait EngineWait::Until(std::function<bool()> condition, CancellationToken token) {
    return EngineWait(
        std::make_shared<State>(State::Kind::Until, 0, engine::TimeKind::Unscaled, 0, std::move(condition)),
        std::move(token));
}

EngineWait::~EngineWait() {
    _registration.Unregister();
    _state->Abandon();
}

bool EngineWait::await_ready() {
    if (_token.IsCancellationRequested()) {
        _state->FailAtOnce(std::make_exception_ptr(OperationCanceledError()));
        return true;
    }
    return _state->OverAtOnce();
}

void EngineWait::await_suspend(std::coroutine_handle<> frame) {
    // Arm must precede Register, which runs the callback at once if the token is already
    // cancelled, for instance by the condition tested in await_ready. Cancel then needs the frame
    // and the link to be set.
    _state->Arm(frame, TaskRuntime::Current().Link());
    if (_token.CanBeCanceled()) {
        // The token's callback holds the State weakly, so a long-lived source does not keep it
        // alive.
        std::weak_ptr<State> weak = _state;
        _registration = _token.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        });
    }
}

void EngineWait::await_resume() const {
    if (_state->Error()) std::rethrow_exception(_state->Error());
}

}  // namespace tasks::detail
