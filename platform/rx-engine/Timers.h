#pragma once

#include <concepts>
#include <cstdint>

#include "engine/EngineTypes.h"
#include "rx/Observable.h"

namespace rx {

// Streams on the engine's clock. Values arrive in the timers phase of the frame they fall due:
// the n-th value of a timer falls due at subscription + first + n * period, counted from the
// subscription (what a frame overshoots a due time is not carried into the next period). A
// value is never delivered twice in one frame: a timer whose due times run ahead of the frames
// delivers one value a frame, in order, until it catches up.

// A span of seconds for the timers. A float is taken as the decimal it was written as: 0.1f is
// 0.1 s, not the 0.1000000015 s single precision holds (which would fall a frame after six
// frames of 60 fps), so editor-set float periods fall due on the frames their values name.
class Seconds {
public:
    // Implicit by design: timers are called with plain numbers.
    constexpr Seconds(double value) : _value(value) {}
    Seconds(float value);
    template <std::integral I>
    constexpr Seconds(I value) : _value(static_cast<double>(value)) {}

    constexpr double Value() const { return _value; }

private:
    double _value;
};

// One value `seconds` from subscription, then completion.
Observable<long> Timer(Seconds seconds, engine::TimeKind kind = engine::TimeKind::Scaled);
// A first value after `first` seconds, then one every `period` seconds (0, 1, 2, ...).
Observable<long> Timer(Seconds first, Seconds period, engine::TimeKind kind = engine::TimeKind::Scaled);
// One value every `period` seconds, the first after one period (0, 1, 2, ...).
Observable<long> Interval(Seconds period, engine::TimeKind kind = engine::TimeKind::Scaled);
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
// would be 0). For 0 or less it yields nothing and completes after one second. Any count of the
// 64-bit range is counted down as it is.
Observable<std::int64_t> Countdown(std::int64_t seconds, engine::TimeKind kind = engine::TimeKind::Scaled);
// One value in the next frame's timers phase, then completion.
Observable<Unit> NextFrame();

}  // namespace rx
