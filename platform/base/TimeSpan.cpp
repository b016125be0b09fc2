/*
 * Builds, combines and formats spans held as a signed 64-bit tick count. Component sums and
 * arithmetic are checked for overflow, and doubles are range-checked before conversion, so a
 * result that does not fit throws instead of wrapping. Formatting first splits the count into
 * unsigned parts, then either writes one of the fixed layouts or walks the tokens that
 * TokenizePattern returns.
 */
#include "base/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "base/FormatPattern.h"

namespace base {

namespace {

// 2^63, which a double holds exactly. INT64_MAX has no exact double and would round up to this
// value, hence the strict upper bound in FromUnits.
constexpr double TwoPow63 = 9223372036854775808.0;

// The builtin reports overflow instead of performing it; a plain signed addition that overflowed
// would be undefined behaviour.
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

// std::round takes halves away from zero: 2.5 ticks become 3, and -2.5 become -3.
TimeSpan FromUnits(double value, double ticksPerUnit) {
    // Needs its own test for its own exception type: NaN fails every comparison, so the range
    // check below would report it as an overflow.
    if (std::isnan(value)) {
        throw std::invalid_argument("TimeSpan does not accept NaN");
    }
    const double ticks = std::round(value * ticksPerUnit);
    // Must come before the cast, because converting an out-of-range double to an integer is
    // undefined. -2^63 passes, being INT64_MIN; 2^63 and both infinities do not.
    if (!(ticks >= -TwoPow63 && ticks < TwoPow63)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// The unsigned parts of a span, as custom formats write them.
struct Parts {
    std::int64_t days;
    int hours;
    int minutes;
    int seconds;
    int fraction;  // ticks within the second, 0..9999999
};

// Division truncates towards zero and the remainder keeps the dividend's sign, so both parts of a
// negative span can be negated together. For -1.5 days, -1,296,000,000,000 ticks split into -1 day
// and -432,000,000,000 ticks, giving 1 day and 12 hours.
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

// Indexed by the number of low digits to drop from the seven-digit fraction.
constexpr int PowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// The parts carry no sign, so it is taken from `ticks`. For 1 day 02:03:04.5, 'c' gives
// "1.02:03:04.5000000", 'g' gives "1:2:03:04.5" and 'G' gives "1:02:03:04.5000000".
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
                // The fraction is not zero here, so a last non-zero digit exists: "5000000"
                // becomes "5".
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
    for (const PatternToken& token : TokenizePattern(format, "dhmsfF", "TimeSpan")) {
        if (token.kind == PatternToken::Kind::Literal) {
            out += token.text;
            continue;
        }
        // Separators and any other character must be quoted or escaped.
        if (token.kind == PatternToken::Kind::Other) BadFormat("TimeSpan", format);
        const char c = token.letter;
        const int n = token.count;
        switch (c) {
            case 'h':
            case 'm':
            case 's': {
                // The tokenizer accepts runs of any length, so each specifier enforces its own
                // limit.
                if (n > 2) BadFormat("TimeSpan", format);
                const int value = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
                out += n == 2 ? fmt::format("{:02}", value) : fmt::format("{}", value);
                break;
            }
            case 'd':
                if (n > 8) BadFormat("TimeSpan", format);
                // The count is a minimum width: 12 days are "12" for "%d" and "012" for "ddd", and
                // longer numbers are not cut.
                out += fmt::format("{:0{}}", p.days, n);
                break;
            case 'f':
            case 'F': {
                if (n > 7) BadFormat("TimeSpan", format);
                // The count is 1 to 7 here, so the index stays within 0 to 6. With "fff", 5 ms is
                // a fraction of 50000; dividing by 10000 gives 5, padded to "005". Further digits
                // are cut, not rounded.
                std::string digits = fmt::format("{:0{}}", p.fraction / PowersOfTen[7 - n], n);
                if (c == 'F') {
                    const std::size_t last = digits.find_last_not_of('0');
                    // An all-zero fraction leaves nothing, though a literal point written before
                    // the field stays.
                    digits.erase(last == std::string::npos ? 0 : last + 1);
                }
                out += digits;
                break;
            }
        }
    }
    return out;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Sums in milliseconds, where int components cannot overflow 64 bits; the final scaling to ticks
// can, from about 10.7 million days. Signs may be mixed: 1 hour and -1 minute make 3,540,000 ms,
// or 59 minutes.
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

// Subtracts directly rather than adding the negation, since MinValue cannot be negated although -1
// - MinValue is representable, as MaxValue.
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    }
    return TimeSpan(difference);
}

TimeSpan TimeSpan::Negate() const {
    // MinValue is -2^63, and 2^63 is one more than the largest tick count. Duration relies on this
    // check too.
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
    // A single character is read as a standard format only, so "h" alone is an error while "%h"
    // reaches FormatCustom and writes the hours.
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
                // Does not return, so an unknown letter cannot fall through to the custom formats.
                BadFormat("TimeSpan", format);
        }
    }
    return FormatCustom(_ticks, format);
}

}  // namespace base
