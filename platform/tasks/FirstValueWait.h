#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/Engine.h"
#include "rx/Observable.h"
#include "tasks/EngineLink.h"
#include "tasks/Resumer.h"
#include "tasks/TaskRuntime.h"

namespace tasks::detail {

// Waits for the first value of a stream (for a stream of Unit, its first value or its
// completion). A value that is there on subscription (a reactive property's) ends the wait at
// once; one that comes later resumes the waiting frame in the coming timers phase, never from
// inside the code that pushed the value. An error ends the wait with that error, and so does a
// completion without a value (std::runtime_error). The subscription ends with the first value.
template <typename T>
class FirstValueWait {
public:
    explicit FirstValueWait(rx::Observable<T> source)
        : _source(std::move(source)), _state(std::make_shared<State>()) {}
    ~FirstValueWait() {
        _state->waiting = {};
        _state->subscription.Dispose();
    }
    FirstValueWait(const FirstValueWait&) = delete;
    FirstValueWait& operator=(const FirstValueWait&) = delete;

    bool await_ready() {
        const std::weak_ptr<State> weak = _state;
        auto subscription = _source.Subscribe(rx::Observer<T>{
            [weak](const T& value) {
                if (auto s = weak.lock()) s->Settle(value, nullptr);
            },
            [weak](std::exception_ptr error) {
                if (auto s = weak.lock()) s->Settle(std::nullopt, std::move(error));
            },
            [weak] {
                auto s = weak.lock();
                if (!s) return;
                if constexpr (std::is_same_v<T, rx::Unit>)
                    s->Settle(rx::Unit{}, nullptr);
                else
                    s->Settle(std::nullopt, std::make_exception_ptr(
                                                std::runtime_error("the stream completed without a value")));
            }});
        if (_state->settled)
            subscription.Dispose();
        else
            _state->subscription = std::move(subscription);
        return _state->settled;
    }

    void await_suspend(std::coroutine_handle<> frame) {
        _state->link = TaskRuntime::Current().Link();
        _state->waiting = frame;
    }

    T await_resume() {
        if (_state->error) std::rethrow_exception(_state->error);
        return std::move(*_state->value);
    }

private:
    struct State : std::enable_shared_from_this<State> {
        std::optional<T> value;
        std::exception_ptr error;
        bool settled = false;
        rx::Disposable subscription;
        std::shared_ptr<EngineLink> link;
        std::coroutine_handle<> waiting;

        void Settle(std::optional<T> v, std::exception_ptr e) {
            if (settled) return;
            settled = true;
            value = std::move(v);
            error = std::move(e);
            subscription.Dispose();
            if (!waiting || !link || !link->Alive()) return;
            link->engine->Post(engine::Phase::Timers, [self = this->shared_from_this()] {
                if (auto frame = std::exchange(self->waiting, {})) Resumer::Handoff(frame);
            });
        }
    };

    rx::Observable<T> _source;
    std::shared_ptr<State> _state;
};

}  // namespace tasks::detail
