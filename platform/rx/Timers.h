#pragma once

#include "engine/EngineTypes.h"
#include "rx/Observable.h"

namespace rx {

// Streams on the engine's clock. Values arrive in the timers phase of the frame they fall due.

// One value `seconds` from subscription, then completion.
Observable<long> Timer(double seconds, engine::TimeKind kind = engine::TimeKind::Scaled);
// A first value after `first` seconds, then one every `period` seconds (0, 1, 2, ...).
Observable<long> Timer(double first, double period, engine::TimeKind kind = engine::TimeKind::Scaled);
// One value every `period` seconds, the first after one period (0, 1, 2, ...).
Observable<long> Interval(double period, engine::TimeKind kind = engine::TimeKind::Scaled);
// One value each frame in the given phase (Update by default), the first in the next frame.
Observable<long> EveryFrame(engine::Phase phase = engine::Phase::Update);
inline Observable<long> EveryUpdate() {
    return EveryFrame(engine::Phase::Update);
}
inline Observable<long> EveryLateUpdate() {
    return EveryFrame(engine::Phase::LateUpdate);
}
// A countdown of `seconds` values, one a second, the first one second after subscription:
// seconds, seconds - 1, ..., 1; it completes one second after the value 1 (when the next value
// would be 0). For 0 or less it yields nothing and completes after one second.
Observable<int> Countdown(int seconds, engine::TimeKind kind = engine::TimeKind::Scaled);
// One value in the next frame's timers phase, then completion.
Observable<Unit> NextFrame();

}  // namespace rx
