#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace base {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day in the proleptic Gregorian calendar, counted in 100-nanosecond ticks
// since 0001-01-01 00:00:00, with a kind telling whether it is UTC, local time or neither.
//
// Local time is UTC plus one process-wide fixed offset (SetLocalOffset); there is no daylight
// saving. Comparisons look at the ticks only, never at the kind.
//
// Errors: a constructor given an out-of-range part and arithmetic leaving MinValue..MaxValue
// throw std::out_of_range; an invalid format throws std::invalid_argument. Conversions between
// UTC and local time never throw: they clamp to MinValue..MaxValue.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The device's wall clock (WallClock::Current()), or the machine's own clock when no wall
    // clock is current. Now() and Today() are Local, UtcNow() is Utc.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    // The offset of local time from UTC, for the whole process. By default the machine's
    // current offset as the C library reports it (+00:00 when it cannot tell). It must be a
    // whole number of minutes within +-14:00, otherwise std::invalid_argument is thrown.
    static void SetLocalOffset(TimeSpan offset);
    static TimeSpan LocalOffset();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    base::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    // The Add* methods keep the kind; fractional amounts are rounded to the nearest tick.
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the length of the resulting month (Jan 31 + 1 month is Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime Subtract(TimeSpan value) const;

    // Utc is kept as it is; Local and Unspecified are taken as local time.
    DateTime ToUniversalTime() const;
    // Local is kept as it is; Utc and Unspecified are taken as UTC.
    DateTime ToLocalTime() const;

    // The invariant culture's general date and time: "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // Standard formats (invariant culture): "o"/"O" round trip yyyy-MM-ddTHH:mm:ss.fffffffK,
    // "s" yyyy-MM-ddTHH:mm:ss, "u" yyyy-MM-dd HH:mm:ssZ and "r"/"R" ddd, dd MMM yyyy HH:mm:ss GMT
    // (both written as they are, without conversion), "U" the "F" form of ToUniversalTime(),
    // "d" MM/dd/yyyy, "D" dddd, dd MMMM yyyy, "t" HH:mm, "T" HH:mm:ss, "g" MM/dd/yyyy HH:mm,
    // "G" MM/dd/yyyy HH:mm:ss, "f" and "F" long date with short and long time, "M"/"m" MMMM dd,
    // "Y"/"y" yyyy MMMM. Empty is "G".
    // Custom formats: y..yyyyy, M..MMMM, d..dddd, H/HH, h/hh, m/mm, s/ss, f..fffffff,
    // F..FFFFFFF (a '.' before an empty F field is dropped too), t/tt (AM/PM), g (A.D.),
    // K (Z for Utc, +hh:mm for Local, nothing for Unspecified), z/zz/zzz (+0, +00, +00:00 for
    // Utc, the local offset otherwise), ':' and '/', 'quoted' or "quoted" literals, \x, %x;
    // any other character is copied as it is.
    std::string ToString(std::string_view format) const;

    // Reads the round-trip form yyyy-MM-ddTHH:mm:ss[.f..fffffff][Z|+hh:mm|-hh:mm], nothing else
    // (no spaces, no other layout). With Z the result is Utc; with an offset it is Local,
    // converted from that offset to the local offset (nullopt if that leaves the range); with
    // neither it is Unspecified. Anything malformed or out of range gives nullopt.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    friend bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

private:
    struct Unchecked {};
    constexpr DateTime(Unchecked, std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}

    struct Ymd {
        int year;
        int month;
        int day;
    };
    Ymd DateParts() const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{DateTime::Unchecked{}, DateTime::MinTicks,
                                             DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::MaxValue{DateTime::Unchecked{}, DateTime::MaxTicks,
                                             DateTimeKind::Unspecified};

}  // namespace base
