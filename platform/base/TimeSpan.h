#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// A signed time interval counted in ticks of 100 nanoseconds.
//
// Component getters (Days() ... Milliseconds()) are the parts of the interval and carry its sign:
// -1.5 h has Hours() == -1 and Minutes() == -30. Total getters are the whole interval in a unit.
//
// Errors: arithmetic that would leave the int64 tick range throws std::overflow_error (as does
// negating MinValue); From*() with NaN throws std::invalid_argument and with a value out of range
// throws std::overflow_error; an invalid format throws std::invalid_argument.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    // Components may be out of their usual range or negative; the result is their sum.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }

    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    // The absolute value.
    TimeSpan Duration() const;

    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

    // The constant format "c": [-][d.]hh:mm:ss[.fffffff] (days and fraction only when not zero).
    std::string ToString() const;
    // Standard formats (invariant culture): "c", "t", "T" as above; "g" [-][d:]h:mm:ss[.FFFFFFF];
    // "G" [-]d:hh:mm:ss.fffffff; an empty format is "c".
    // Custom formats: d..dddddddd (whole days), h/hh, m/mm, s/ss (the parts, hours without the
    // days), f..fffffff (fraction, truncated), F..FFFFFFF (fraction without trailing zeros),
    // 'quoted' or "quoted" literals (\x inside for a literal x), \x for a literal character, %x for
    // a lone specifier.
    // Any other character is an error, so separators must be escaped: "hh\\:mm\\:ss".
    // Custom formats write no sign; the parts of a negative span are written as positive.
    std::string ToString(std::string_view format) const;

private:
    std::int64_t _ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

}  // namespace base
