/*
 * Keeps a settable clock as one atomic count of local ticks. Times given to the constructor or Set
 * pass through AsLocal first, so Now can label the count Local without converting, and UtcNow
 * converts on the way out. A separate atomic pointer names the current clock, and Scope swaps it
 * and puts the earlier one back.
 */
#include "base/WallClock.h"

#include <algorithm>
#include <chrono>

namespace base {

namespace {

std::atomic<WallClock*> current{nullptr};

// `time` as local time: Utc is converted, Local and Unspecified are taken as they are.
DateTime AsLocal(DateTime time) {
    return time.Kind() == DateTimeKind::Utc ? time.ToLocalTime()
                                            : DateTime::SpecifyKind(time, DateTimeKind::Local);
}

}  // namespace

WallClock::WallClock() : WallClock(MachineUtcNow()) {}

WallClock::WallClock(DateTime start) : _localTicks(AsLocal(start).Ticks()) {}

DateTime WallClock::Now() const {
    return DateTime(_localTicks.load(), DateTimeKind::Local);
}

DateTime WallClock::UtcNow() const {
    return Now().ToUniversalTime();
}

void WallClock::Set(DateTime time) {
    _localTicks.store(AsLocal(time).Ticks());
}

void WallClock::Advance(TimeSpan delta) {
    std::int64_t ticks = _localTicks.load();
    std::int64_t next = 0;
    // A failed exchange reloads `ticks`, so the step is worked out again from the value another
    // thread stored.
    do {
        // The signed distance to the limit; cutting delta to it before adding avoids overflow. At
        // 10 ticks below MaxTicks, a delta of 25 adds 10.
        const std::int64_t room =
            delta.Ticks() >= 0 ? DateTime::MaxTicks - ticks : DateTime::MinTicks - ticks;
        next = delta.Ticks() >= 0 ? ticks + std::min(delta.Ticks(), room)
                                  : ticks + std::max(delta.Ticks(), room);
    } while (!_localTicks.compare_exchange_weak(ticks, next));
}

WallClock* WallClock::Current() {
    return current.load();
}

void WallClock::SetCurrent(WallClock* clock) {
    current.store(clock);
}

WallClock::Scope::Scope(WallClock& clock) : _previous(current.exchange(&clock)) {}

WallClock::Scope::~Scope() {
    // Restores unconditionally, so nested scopes must end in reverse order.
    current.store(_previous);
}

DateTime WallClock::MachineUtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    const std::int64_t ticks =
        std::clamp(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTime::MinTicks, DateTime::MaxTicks);
    return DateTime(ticks, DateTimeKind::Utc);
}

std::optional<DateTime> WallClock::ParseTime(std::string_view text) {
    const std::optional<DateTime> parsed = DateTime::ParseRoundTrip(text);
    if (!parsed) return std::nullopt;
    return AsLocal(*parsed);
}

}  // namespace base
