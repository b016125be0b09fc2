#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/DateTime.h"
#include "base/TimeSpan.h"

namespace base {

// The simulated device's clock: a local date and time that moves only when told. The engine
// advances it by each frame's real delta, so it runs on with virtual time as a phone's clock
// would, and the session can set it or jump it.
//
// One wall clock at a time is current; DateTime::Now() and UtcNow() read it, or the machine's
// own clock while none is. The current pointer does not own the clock: whoever registers a
// clock must keep it alive until it is unregistered, which Scope does for its own lifetime.
//
// Reads and writes of the time are atomic, so worker threads may read DateTime::Now().
class WallClock {
public:
    // Starts at the machine's current time.
    WallClock();
    // Starts at `start` (see Set).
    explicit WallClock(DateTime start);
    WallClock(const WallClock&) = delete;
    WallClock& operator=(const WallClock&) = delete;

    // The current time, Local.
    DateTime Now() const;
    // The current time converted to UTC.
    DateTime UtcNow() const;
    // Moves the clock to `time`: a Local or Unspecified value is taken as local time, a Utc one
    // is converted to local time.
    void Set(DateTime time);
    // Moves the clock on (or back, for a negative delta), stopping at MinValue and MaxValue.
    void Advance(TimeSpan delta);

    // The clock DateTime::Now() reads, or null.
    static WallClock* Current();
    // Registers `clock` (null to unregister); it must outlive its registration.
    static void SetCurrent(WallClock* clock);

    // Makes a clock current for the scope's lifetime, then restores the one before it.
    class Scope {
    public:
        explicit Scope(WallClock& clock);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        WallClock* _previous;
    };

    // The machine's own clock (std::chrono::system_clock), Utc.
    static DateTime MachineUtcNow();

    // Reads a time as the session's `clock set` gives it: yyyy-MM-ddTHH:mm:ss with optional
    // fractional seconds (up to 7 digits) and an optional "Z" or "+hh:mm"/"-hh:mm". Without a
    // suffix it is local time. The result is Local; nullopt if the text is malformed.
    static std::optional<DateTime> ParseTime(std::string_view text);

private:
    std::atomic<std::int64_t> _localTicks;
};

}  // namespace base
