#include "rx-engine/Timers.h"
#include "engine/Engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <system_error>

namespace rx {

Seconds::Seconds(float value) : _value(value) {
    if (!std::isfinite(value)) return;
    // The shortest text that reads back as this float is the decimal it was written as.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    if (written.ec != std::errc{}) return;
    double decimal = 0;
    if (std::from_chars(text, written.ptr, decimal).ec == std::errc{}) _value = decimal;
}

namespace {

// Ticks 0, 1, 2, ... of one timer; the n-th falls due at origin + first + n * period.
struct TickState {
    engine::Engine* engine;
    engine::TimeKind kind;
    double origin;
    double first;
    double period;
    bool repeats;
    // Gets each tick's number and this state; returns whether the timer goes on.
    std::function<bool(std::int64_t, const TickState&)> tick;
    std::int64_t count = 0;
    engine::CallbackId id = 0;
    bool disposed = false;
};

double Clock(engine::Engine& engine, engine::TimeKind kind) {
    return kind == engine::TimeKind::Scaled ? engine.GetTime().time() : engine.GetTime().unscaledTime();
}

void Stop(TickState& st) {
    st.disposed = true;
    if (auto* e = engine::Engine::TryCurrent(); e == st.engine) e->CancelScheduled(st.id);
}

void ScheduleNext(const std::shared_ptr<TickState>& st) {
    // Each due time is counted from the subscription, never from the frame that fired the last
    // tick. One scheduled while the timers phase runs waits for the next frame, even when it is
    // already due, so a timer that lags delivers one tick a frame.
    const double due = st->origin + st->first + static_cast<double>(st->count) * st->period;
    st->id = st->engine->ScheduleAfter(due - Clock(*st->engine, st->kind), st->kind, [st] {
        if (st->disposed) return;
        const std::int64_t n = st->count++;
        // Scheduled before the tick is delivered, so a tick that ends the subscription cancels it.
        if (st->repeats) ScheduleNext(st);
        if (!st->tick(n, *st)) Stop(*st);
    });
}

Disposable Ticks(double first, double period, bool repeats, engine::TimeKind kind,
                 std::function<bool(std::int64_t, const TickState&)> tick) {
    auto& eng = engine::Engine::Current();
    auto st = std::make_shared<TickState>(
        TickState{&eng, kind, Clock(eng, kind), first, period, repeats, std::move(tick)});
    ScheduleNext(st);
    return Disposable::Create([st] { Stop(*st); });
}

Observable<long> Make(double first, double period, bool repeats, engine::TimeKind kind) {
    return Observable<long>([first, period, repeats, kind](Observer<long> o) {
        return Ticks(first, period, repeats, kind, [o, repeats](std::int64_t n, const TickState& st) {
            o.Next(static_cast<long>(n));
            if (!repeats && !st.disposed) o.Completed();
            return repeats;
        });
    });
}

}  // namespace

Observable<long> Timer(Seconds seconds, engine::TimeKind kind) {
    return Make(seconds.Value(), 0, false, kind);
}
Observable<long> Timer(Seconds first, Seconds period, engine::TimeKind kind) {
    return Make(first.Value(), period.Value(), true, kind);
}
Observable<long> Interval(Seconds period, engine::TimeKind kind) {
    return Make(period.Value(), period.Value(), true, kind);
}

Observable<std::int64_t> Countdown(std::int64_t seconds, engine::TimeKind kind) {
    return Observable<std::int64_t>([seconds, kind](Observer<std::int64_t> o) {
        // A counter that each tick returns and then lowers; the tick that would return 0
        // completes instead.
        return Ticks(1.0, 1.0, true, kind,
                     [o, left = std::max<std::int64_t>(seconds, 0)](std::int64_t, const TickState&) mutable {
                         if (left > 0) {
                             o.Next(left--);
                             return true;
                         }
                         o.Completed();
                         return false;
                     });
    });
}

Observable<long> EveryFrame(engine::Phase phase) {
    return Observable<long>([phase](Observer<long> o) {
        auto* eng = &engine::Engine::Current();
        auto count = std::make_shared<long>(0);
        auto disposed = std::make_shared<bool>(false);
        // Registered during a frame, the first value comes in the next frame.
        const long startFrame = eng->GetTime().frameCount();
        const auto id = eng->AddFrameCallback(phase, [o, count, disposed, eng, startFrame] {
            if (*disposed || eng->GetTime().frameCount() <= startFrame) return;
            o.Next((*count)++);
        });
        return Disposable::Create([eng, id, disposed] {
            *disposed = true;
            if (engine::Engine::TryCurrent() == eng) eng->RemoveFrameCallback(id);
        });
    });
}

Observable<Unit> NextFrame() {
    return Observable<Unit>([](Observer<Unit> o) {
        auto* eng = &engine::Engine::Current();
        auto disposed = std::make_shared<bool>(false);
        const auto id = eng->ScheduleNextFrame([o, disposed] {
            if (*disposed) return;
            o.Next({});
            o.Completed();
        });
        return Disposable::Create([eng, id, disposed] {
            *disposed = true;
            if (engine::Engine::TryCurrent() == eng) eng->CancelScheduled(id);
        });
    });
}

}  // namespace rx
