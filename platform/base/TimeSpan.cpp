#include "base/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace base {

namespace {

constexpr double TwoPow63 = 9223372036854775808.0;

std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    return sum;
}

std::int64_t CheckedMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    return product;
}

TimeSpan FromUnits(double value, double ticksPerUnit) {
    if (std::isnan(value)) {
        throw std::invalid_argument("TimeSpan does not accept NaN");
    }
    const double ticks = std::round(value * ticksPerUnit);
    if (!(ticks >= -TwoPow63 && ticks < TwoPow63)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

[[noreturn]] void BadFormat(std::string_view format) {
    throw std::invalid_argument(fmt::format("invalid TimeSpan format \"{}\"", format));
}

// The unsigned parts of a span, as custom formats write them.
struct Parts {
    std::int64_t days;
    int hours;
    int minutes;
    int seconds;
    int fraction;  // ticks within the second, 0..9999999
};

Parts SplitAbsolute(std::int64_t ticks) {
    // Split before taking the absolute value so MinValue does not overflow.
    std::int64_t days = ticks / TimeSpan::TicksPerDay;
    std::int64_t time = ticks % TimeSpan::TicksPerDay;
    if (ticks < 0) {
        days = -days;
        time = -time;
    }
    return {days, static_cast<int>(time / TimeSpan::TicksPerHour % 24),
            static_cast<int>(time / TimeSpan::TicksPerMinute % 60),
            static_cast<int>(time / TimeSpan::TicksPerSecond % 60),
            static_cast<int>(time % TimeSpan::TicksPerSecond)};
}

int RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) {
        ++end;
    }
    return static_cast<int>(end - pos);
}

constexpr int PowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

std::string FormatStandard(std::int64_t ticks, char kind) {
    const Parts p = SplitAbsolute(ticks);
    std::string out = ticks < 0 ? "-" : "";
    switch (kind) {
        case 'c':
            if (p.days != 0) out += fmt::format("{}.", p.days);
            out += fmt::format("{:02}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
            if (p.fraction != 0) out += fmt::format(".{:07}", p.fraction);
            break;
        case 'g':
            if (p.days != 0) out += fmt::format("{}:", p.days);
            out += fmt::format("{}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
            if (p.fraction != 0) {
                std::string digits = fmt::format("{:07}", p.fraction);
                digits.erase(digits.find_last_not_of('0') + 1);
                out += "." + digits;
            }
            break;
        default:  // 'G'
            out +=
                fmt::format("{}:{:02}:{:02}:{:02}.{:07}", p.days, p.hours, p.minutes, p.seconds, p.fraction);
            break;
    }
    return out;
}

std::string FormatCustom(std::int64_t ticks, std::string_view format) {
    const Parts p = SplitAbsolute(ticks);
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        int n = 1;
        switch (c) {
            case 'h':
            case 'm':
            case 's': {
                n = RepeatCount(format, i);
                if (n > 2) BadFormat(format);
                const int value = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
                out += n == 2 ? fmt::format("{:02}", value) : fmt::format("{}", value);
                break;
            }
            case 'd':
                n = RepeatCount(format, i);
                if (n > 8) BadFormat(format);
                out += fmt::format("{:0{}}", p.days, n);
                break;
            case 'f':
            case 'F': {
                n = RepeatCount(format, i);
                if (n > 7) BadFormat(format);
                std::string digits = fmt::format("{:0{}}", p.fraction / PowersOfTen[7 - n], n);
                if (c == 'F') {
                    const std::size_t last = digits.find_last_not_of('0');
                    digits.erase(last == std::string::npos ? 0 : last + 1);
                }
                out += digits;
                break;
            }
            case '\'':
            case '"': {
                const std::size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) BadFormat(format);
                out += format.substr(i + 1, close - i - 1);
                n = static_cast<int>(close - i + 1);
                break;
            }
            case '%':
                // "%h": the next character alone as a specifier; it may not be another '%'.
                if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat(format);
                out += FormatCustom(ticks, format.substr(i + 1, 1));
                n = 2;
                break;
            case '\\':
                if (i + 1 >= format.size()) BadFormat(format);
                out += format[i + 1];
                n = 2;
                break;
            default:
                BadFormat(format);
        }
        i += static_cast<std::size_t>(n);
    }
    return out;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    std::int64_t ms = CheckedAdd(CheckedMultiply(days, 86'400'000), CheckedMultiply(hours, 3'600'000));
    ms = CheckedAdd(ms, CheckedMultiply(minutes, 60'000));
    ms = CheckedAdd(ms, CheckedMultiply(seconds, 1000));
    ms = CheckedAdd(ms, milliseconds);
    _ticks = CheckedMultiply(ms, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    return TimeSpan(CheckedAdd(_ticks, other._ticks));
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    return TimeSpan(difference);
}

TimeSpan TimeSpan::Negate() const {
    if (_ticks == MinValue._ticks) {
        throw std::overflow_error("the negation of TimeSpan.MinValue cannot be represented");
    }
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Duration() const {
    return _ticks < 0 ? Negate() : *this;
}

std::string TimeSpan::ToString() const {
    return FormatStandard(_ticks, 'c');
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty()) return FormatStandard(_ticks, 'c');
    if (format.size() == 1) {
        switch (format[0]) {
            case 'c':
            case 't':
            case 'T':
                return FormatStandard(_ticks, 'c');
            case 'g':
                return FormatStandard(_ticks, 'g');
            case 'G':
                return FormatStandard(_ticks, 'G');
            default:
                BadFormat(format);
        }
    }
    return FormatCustom(_ticks, format);
}

}  // namespace base
