/*
 * Builds streams from callbacks scheduled on the current engine. Nothing is scheduled until
 * someone subscribes, and each subscription gets its own counter, start time and disposed flag.
 * Timer and Interval go through Make, which starts the self-rescheduling ScheduleRepeat; Countdown
 * is derived from Interval, while EveryFrame and NextFrame talk to the engine directly. Disposing
 * sets the flag first and then cancels the callback, provided that the same engine is still
 * current.
 */
#include "rx/Timers.h"
#include "engine/Engine.h"

#include <algorithm>
#include <memory>

namespace rx {
namespace {

struct TimerState {
    engine::Engine* engine;
    engine::CallbackId id = 0;
    bool disposed = false;
    long count = 0;
};

// Schedules one tick, which schedules its successor. A negative period marks a single shot: it
// delivers 0 and completes. The callback holds the state and the observer, so both live as long as
// it is pending.
void ScheduleRepeat(const std::shared_ptr<TimerState>& st, const Observer<long>& o, double delay,
                    double period, engine::TimeKind kind) {
    st->id = st->engine->ScheduleAfter(delay, kind, [st, o, period, kind] {
        if (st->disposed) return;
        const long n = st->count++;
        if (period < 0) {
            o.Next(n);
            // The handler may have disposed the subscription during Next, and then completion must
            // not follow.
            if (!st->disposed) o.Completed();
            return;
        }
        // The next period counts from this frame (a value is never delivered twice in one frame).
        ScheduleRepeat(st, o, period, period, kind);
        // Delivered after rescheduling, so st->id already names the following tick and a handler
        // that disposes here cancels that one.
        o.Next(n);
    });
}

Observable<long> Make(double first, double period, engine::TimeKind kind) {
    return Observable<long>([first, period, kind](Observer<long> o) {
        auto st = std::make_shared<TimerState>();
        st->engine = &engine::Engine::Current();
        ScheduleRepeat(st, o, first, period, kind);
        return Disposable::Create([st] {
            st->disposed = true;
            if (auto* e = engine::Engine::TryCurrent(); e == st->engine) e->CancelScheduled(st->id);
        });
    });
}

}  // namespace

Observable<long> Timer(double seconds, engine::TimeKind kind) {
    return Make(seconds, -1, kind);
}
Observable<long> Timer(double first, double period, engine::TimeKind kind) {
    return Make(first, period, kind);
}
Observable<long> Interval(double period, engine::TimeKind kind) {
    return Make(period, period, kind);
}

// For 3 seconds, four ticks carry i = 0 to 3 and map to 3, 2, 1, 0; Where drops the 0 and Take
// completes on that fourth tick. Take has to come before Where, or the dropped tick would not be
// counted. For -2, the single tick maps to -2 and is dropped.
Observable<int> Countdown(int seconds, engine::TimeKind kind) {
    // The ticks of the first seconds + 1 seconds: each returns the counter and lowers it; the
    // tick that would return 0 completes instead.
    const int ticks = std::max(seconds, 0) + 1;
    return Interval(1.0, kind)
        .Take(ticks)
        .Select([seconds](long i) { return seconds - static_cast<int>(i); })
        .Where([](int v) { return v > 0; });
}

Observable<long> EveryFrame(engine::Phase phase) {
    return Observable<long>([phase](Observer<long> o) {
        auto* eng = &engine::Engine::Current();
        auto count = std::make_shared<long>(0);
        auto disposed = std::make_shared<bool>(false);
        // Registered during a frame, the first value comes in the next frame.
        const long startFrame = eng->GetTime().frameCount();
        // Subscribed in frame 10, the callback ignores frame 10 and delivers 0 in frame 11. The
        // counter and the flag are on the heap because the callback is const and the flag is
        // shared with the disposer.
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
