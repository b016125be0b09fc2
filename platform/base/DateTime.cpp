/*
 * Turns calendar dates, clock times and round-trip text into one count of 100-nanosecond ticks and
 * back. Constructors and ParseRoundTrip check the parts first and then add up DateToTicks and
 * TimeToTicks; DateParts goes the other way and feeds the getters, AddMonths and the formatters.
 * ToString chooses between the round-trip writer, a standard pattern and a custom pattern, and
 * both kinds of pattern end in FormatCustom. UTC conversions, the z and K fields and parsed
 * offsets share one process-wide local offset, which SetLocalOffset may change while the program
 * runs.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "base/FormatPattern.h"
#include "base/WallClock.h"

namespace base {

namespace {

constexpr std::int64_t DaysPer400Years = 146'097;
// A century has 24 leap days, not 25, since its last year is usually a common one; the fourth
// century of a cycle is one day longer, which DateParts has to allow for.
constexpr std::int64_t DaysPer100Years = 36'524;
constexpr std::int64_t DaysPer4Years = 1'461;
constexpr std::int64_t DaysPerYear = 365;

// Days before the start of each month (index 1..12), and the total at index 13's place.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
// Entry m holds the days in the first m months, so month m starts at table[m - 1] and its length
// is table[m] - table[m - 1]. In a leap year March starts after table[2] = 60 days.
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> MonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Indexed by the DayOfWeek value, so the order must stay that of the enum, with Sunday at 0.
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> DayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                              "Thu", "Fri", "Sat"};

constexpr std::int64_t MaxOffsetTicks = 14 * TimeSpan::TicksPerHour;
// About 6.3e18: wide enough for a step from one end of the range to the other, yet below the int64
// limit of about 9.2e18, so a double under it converts without overflow.
constexpr double TickRangeLimit = 2.0 * static_cast<double>(DateTime::MaxTicks);

// Counts the whole years before this one, with their leap days, then the months and days before
// this day. For 1970-01-01, y is 1969 and the days are 718685 + 492 - 19 + 4 = 719162, which gives
// UnixEpochTicks. The month indexes the table, so callers must have validated the date.
std::int64_t DateToTicks(int year, int month, int day) {
    const auto& table = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    const std::int64_t y = year - 1;
    const std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond;
}

// The order of the tests matters: DaysInMonth throws for a month outside 1..12, and the short
// circuit keeps it from being called with one. ParseRoundTrip relies on this to return nullopt
// instead of throwing.
bool ValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

// Second 60 and hour 24 are refused, so leap seconds and an end-of-day 24:00 cannot be expressed.
bool ValidTime(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// Used by the UTC and local conversions, which pin a result at the ends of the range instead of
// throwing. Both the ticks and the offset are small enough that their sum cannot overflow before
// it gets here.
std::int64_t Clamp(std::int64_t ticks) {
    return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks);
}

// The machine's current UTC offset, rounded to whole minutes; zero when the C library cannot tell.
TimeSpan MachineOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
        return TimeSpan::Zero;
    }
    // tm_gmtoff is in seconds and includes any daylight saving in force now. Rounding to minutes
    // keeps the default within the rule that SetLocalOffset enforces.
    const std::int64_t minutes = static_cast<std::int64_t>(std::lround(local.tm_gmtoff / 60.0));
    const std::int64_t ticks = minutes * TimeSpan::TicksPerMinute;
    return ticks > MaxOffsetTicks || ticks < -MaxOffsetTicks ? TimeSpan::Zero : TimeSpan(ticks);
}

// The machine's offset is read once, on first use, and is not followed afterwards. Being a
// function-local static, it is also ready for other static initialisers, and the atomic lets
// threads read it while another sets it.
std::atomic<std::int64_t>& LocalOffsetTicks() {
    static std::atomic<std::int64_t> ticks{MachineOffset().Ticks()};
    return ticks;
}

[[noreturn]] void OutOfRange(std::string_view what) {
    throw std::out_of_range(fmt::format("DateTime: {}", what));
}

// "+hh:mm" / "-hh:mm"; with `parts` 1 or 2 only the hours, unpadded or padded.
std::string FormatOffset(TimeSpan offset, int parts) {
    const char sign = offset < TimeSpan::Zero ? '-' : '+';
    // The sign is taken off before dividing, so that hours and minutes both come out non-negative:
    // -05:30 is 330 minutes, written as 5 and 30 after the '-'. Zero gets a '+'.
    const std::int64_t minutes =
        (offset < TimeSpan::Zero ? -offset.Ticks() : offset.Ticks()) / TimeSpan::TicksPerMinute;
    if (parts == 1) return fmt::format("{}{}", sign, minutes / 60);
    if (parts == 2) return fmt::format("{}{:02}", sign, minutes / 60);
    return fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

// Indexed by 7 minus the number of fraction digits, as a second has 10^7 ticks.
constexpr std::array<int, 8> PowersOfTen = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Appends to `out` token by token. The letters given to TokenizePattern are the ones the switch
// handles, so a new field letter needs adding in both places.
void FormatCustom(const DateTime& value, std::string_view format, std::string& out) {
    for (const PatternToken& token : TokenizePattern(format, "yMdhHmsfFtgzK", "DateTime")) {
        if (token.kind == PatternToken::Kind::Literal) {
            out += token.text;
            continue;
        }
        if (token.kind == PatternToken::Kind::Other) {  // ':' and '/' among them
            out += token.letter;
            continue;
        }
        const char c = token.letter;
        const int n = token.count;
        switch (c) {
            case 'y': {
                const int year = value.Year();
                // The count sets both the width and the form: for 2005, one y gives 5, two give
                // 05, four give 2005 and five give 02005.
                if (n == 1) {
                    out += fmt::format("{}", year % 100);
                } else if (n == 2) {
                    out += fmt::format("{:02}", year % 100);
                } else {
                    out += fmt::format("{:0{}}", year, n);
                }
                break;
            }
            case 'M': {
                const int month = value.Month();
                if (n <= 2) {
                    out += fmt::format("{:0{}}", month, n);
                } else {
                    out += (n == 3 ? MonthAbbreviations : MonthNames)[static_cast<std::size_t>(month - 1)];
                }
                break;
            }
            case 'd':
                if (n <= 2) {
                    out += fmt::format("{:0{}}", value.Day(), n);
                } else {
                    out +=
                        (n == 3 ? DayAbbreviations : DayNames)[static_cast<std::size_t>(value.DayOfWeek())];
                }
                break;
            case 'h':
            case 'H':
            case 'm':
            case 's': {
                int part = c == 'H' ? value.Hour() : c == 'm' ? value.Minute() : value.Second();
                // The 12-hour clock has no hour 0: hours 0 and 12 both show as 12, and 13 shows as
                // 1.
                if (c == 'h') part = value.Hour() % 12 == 0 ? 12 : value.Hour() % 12;
                out += fmt::format("{:0{}}", part, std::min(n, 2));
                break;
            }
            case 'f':
            case 'F': {
                // Seven digits already show a single tick; a longer field would also index
                // PowersOfTen below zero.
                if (n > 7) BadFormat("DateTime", format);
                const auto fraction = static_cast<int>(value.Ticks() % TimeSpan::TicksPerSecond);
                // The fraction is cut, not rounded: 1,239,999 ticks as fff is 1239999 / 10^4 =
                // 123. Rounding could carry into the seconds, which may already be written.
                std::string digits =
                    fmt::format("{:0{}}", fraction / PowersOfTen[static_cast<std::size_t>(7 - n)], n);
                if (c == 'F') {
                    const std::size_t last = digits.find_last_not_of('0');
                    // F drops trailing zeros, so 1,200,000 ticks as FFF goes from 120 to 12. When
                    // nothing remains, the '.' just before the field goes too, so that no bare
                    // point is left behind.
                    digits.erase(last == std::string::npos ? 0 : last + 1);
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                const std::string_view designator = value.Hour() < 12 ? "AM" : "PM";
                out += n == 1 ? designator.substr(0, 1) : designator;
                break;
            }
            case 'g':
                out += "A.D.";
                break;
            case 'z': {
                // Unspecified values also show the local offset here, whereas K writes nothing for
                // them.
                const TimeSpan offset =
                    value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero : DateTime::LocalOffset();
                out += FormatOffset(offset, std::min(n, 3));
                break;
            }
            case 'K':  // once for each letter
                for (int k = 0; k < n; ++k) {
                    if (value.Kind() == DateTimeKind::Utc) {
                        out += 'Z';
                    } else if (value.Kind() == DateTimeKind::Local) {
                        out += FormatOffset(DateTime::LocalOffset(), 3);
                    }
                }
                break;
        }
    }
}

// Writes all seven fraction digits, so that no tick is lost, and a suffix by kind. ParseRoundTrip
// accepts this layout; a Local value comes back with the same ticks as long as the local offset
// has not changed in between.
std::string FormatRoundTrip(const DateTime& value) {
    std::string out =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", value.Year(), value.Month(), value.Day(),
                    value.Hour(), value.Minute(), value.Second(), value.Ticks() % TimeSpan::TicksPerSecond);
    if (value.Kind() == DateTimeKind::Utc) {
        out += 'Z';
    } else if (value.Kind() == DateTimeKind::Local) {
        out += FormatOffset(DateTime::LocalOffset(), 3);
    }
    return out;
}

// The custom pattern of a one-letter standard format, or empty if there is none.
std::string_view StandardPattern(char letter) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        // U shares the pattern of F; ToString converts the value to UTC before formatting it.
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'r':
        case 'R':
            // GMT is quoted because its M would otherwise be read as a month field. The text is
            // fixed, and the value is not converted to fit it.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

// A cursor over the round-trip text.
class Reader {
public:
    // Holds only a view, so the text must outlive the reader. A failed Digits or Fraction may
    // leave the position part of the way through the digits, so the caller has to give up rather
    // than try another reading.
    explicit Reader(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _pos == _text.size(); }
    bool Peek(char c) const { return _pos < _text.size() && _text[_pos] == c; }
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++_pos;
        return true;
    }
    // Exactly `count` ASCII digits.
    bool Digits(int count, int& value) {
        value = 0;
        for (int k = 0; k < count; ++k) {
            if (_pos >= _text.size() || _text[_pos] < '0' || _text[_pos] > '9') return false;
            value = value * 10 + (_text[_pos++] - '0');
        }
        return true;
    }
    // One to seven digits of a fraction of a second, as ticks.
    bool Fraction(std::int64_t& ticks) {
        int count = 0;
        ticks = 0;
        while (_pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9') {
            if (++count > 7) return false;
            ticks = ticks * 10 + (_text[_pos++] - '0');
        }
        if (count == 0) return false;
        // Scales the digits up to ticks by their count: ".5" is 5 * 10^6 = 5,000,000 ticks, and
        // ".0000005" is 5 ticks.
        ticks *= PowersOfTen[static_cast<std::size_t>(7 - count)];
        return true;
    }

private:
    std::string_view _text;
    std::size_t _pos = 0;
};

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) OutOfRange("ticks out of range");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _kind(kind) {
    // Validation must come before the ticks are computed, because DateToTicks uses the month as a
    // table index.
    if (!ValidDate(year, month, day)) OutOfRange(fmt::format("no such date {}-{}-{}", year, month, day));
    if (!ValidTime(hour, minute, second) || millisecond < 0 || millisecond > 999) {
        OutOfRange(fmt::format("no such time {}:{}:{}.{}", hour, minute, second, millisecond));
    }
    _ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
             millisecond * TimeSpan::TicksPerMillisecond;
}

// An installed wall clock answers for itself; without one, the machine's UTC time is moved by the
// process-wide offset rather than by the C library's time zone rules.
DateTime DateTime::Now() {
    if (const WallClock* clock = WallClock::Current()) return clock->Now();
    return WallClock::MachineUtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    if (const WallClock* clock = WallClock::Current()) return clock->UtcNow();
    return WallClock::MachineUtcNow();
}

DateTime DateTime::Today() {
    return Now().Date();
}

void DateTime::SetLocalOffset(TimeSpan offset) {
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0 || offset.Ticks() > MaxOffsetTicks ||
        offset.Ticks() < -MaxOffsetTicks) {
        throw std::invalid_argument(
            fmt::format("local offset {} is not whole minutes within 14 hours", offset.ToString()));
    }
    // Takes effect for later conversions and formatting. Local values that already exist keep
    // their ticks, so they then stand for a different UTC instant.
    LocalOffsetTicks().store(offset.Ticks());
}

TimeSpan DateTime::LocalOffset() {
    return TimeSpan(LocalOffsetTicks().load());
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Checks the month but not the year. February of a leap year is 60 - 31 = 29.
int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) OutOfRange(fmt::format("no such month {}", month));
    const auto& table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return table[static_cast<std::size_t>(month)] - table[static_cast<std::size_t>(month - 1)];
}

// Splits the day number into 400-year, 100-year, 4-year and single-year blocks, each taken from
// what the larger one left, then walks the table to the month. Each call repeats this work, so
// code that needs several parts should call it once, as AddMonths does.
DateTime::Ymd DateTime::DateParts() const {
    std::int64_t n = _ticks / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    // The last day of a 400-year cycle would otherwise count as a fifth century: day 146096 /
    // 36524 is 4. Held at 3, it leaves 36524 days, which resolve to year 400, December 31.
    const std::int64_t y100 = std::min<std::int64_t>(n / DaysPer100Years, 3);
    n -= y100 * DaysPer100Years;
    const std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    // The same cap for the last day of a leap year: 1460 / 365 is 4, but the day belongs to the
    // fourth year, as its day 365 counted from zero.
    const std::int64_t y1 = std::min<std::int64_t>(n / DaysPerYear, 3);
    n -= y1 * DaysPerYear;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto& table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    int month = 1;
    while (n >= table[static_cast<std::size_t>(month)]) {
        ++month;
    }
    return {year, month, static_cast<int>(n - table[static_cast<std::size_t>(month - 1)] + 1)};
}

int DateTime::Year() const {
    return DateParts().year;
}
int DateTime::Month() const {
    return DateParts().month;
}
int DateTime::Day() const {
    return DateParts().day;
}

// The enum starts at Sunday, so day number 0 has to map to 1.
base::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<base::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const Ymd d = DateParts();
    return static_cast<int>((_ticks - DateToTicks(d.year, 1, 1)) / TimeSpan::TicksPerDay) + 1;
}

// Ticks are never negative, so the remainder rounds down to midnight and the result cannot leave
// the range.
DateTime DateTime::Date() const {
    return DateTime(Unchecked{}, _ticks - _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Compares against the room left on either side instead of adding first, as the sum itself
    // could overflow for a large value.
    if (value > MaxTicks - _ticks || value < MinTicks - _ticks) OutOfRange("the result is out of range");
    return DateTime(Unchecked{}, _ticks + value, _kind);
}

namespace {

std::int64_t RoundedTicks(double value, std::int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Written as a negated "in range" test so that NaN, for which both comparisons are false, is
    // refused along with the infinities. AddTicks still makes the exact range check.
    if (!(ticks > -TickRangeLimit && ticks < TickRangeLimit)) OutOfRange("the added value is out of range");
    return static_cast<std::int64_t>(ticks);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    // Keeps the index arithmetic far from int overflow while still spanning the whole calendar, as
    // 9999 years are fewer than 120,000 months.
    if (months < -120'000 || months > 120'000) OutOfRange("months out of range");
    const Ymd d = DateParts();
    const int index = d.month - 1 + months;
    int year = d.year;
    int month = 0;
    if (index >= 0) {
        month = index % 12 + 1;
        year += index / 12;
    } else {
        // Division truncates toward zero, so negative indexes need their own formula. January less
        // one month has index -1: the month is 12 + 0 = 12 and the year changes by -12 / 12 = -1.
        // Index -12 gives month 1 and also one year back.
        month = 12 + (index + 1) % 12;
        year += (index - 11) / 12;
    }
    if (year < 1 || year > 9999) OutOfRange("the result is out of range");
    // The time of day is carried over from the old ticks; only the date is rebuilt.
    const int day = std::min(d.day, DaysInMonth(year, month));
    return DateTime(Unchecked{}, DateToTicks(year, month, day) + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10'000 || years > 10'000) OutOfRange("years out of range");
    // Inherits the day clamp: Feb 29 plus one year is Feb 28. The limit above matches the one in
    // AddMonths, since 10,000 * 12 = 120,000.
    return AddMonths(years * 12);
}

// Not written as AddTicks of the negated value, because the smallest int64 has no positive
// counterpart.
DateTime DateTime::Subtract(TimeSpan value) const {
    const std::int64_t v = value.Ticks();
    if (v > _ticks - MinTicks || v < _ticks - MaxTicks) OutOfRange("the result is out of range");
    return DateTime(Unchecked{}, _ticks - v, _kind);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(Unchecked{}, Clamp(_ticks - LocalOffset().Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(Unchecked{}, Clamp(_ticks + LocalOffset().Ticks()), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "G";
    // A single letter always means a standard format, even where it is also a custom field: "d" is
    // the whole short date, not the day number.
    if (format.size() == 1) {
        if (format[0] == 'o' || format[0] == 'O') return FormatRoundTrip(*this);
        const std::string_view pattern = StandardPattern(format[0]);
        if (pattern.empty()) BadFormat("DateTime", format);
        std::string out;
        FormatCustom(format[0] == 'U' ? ToUniversalTime() : *this, pattern, out);
        return out;
    }
    std::string out;
    FormatCustom(*this, format, out);
    return out;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    Reader r(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!r.Digits(4, year) || !r.Take('-') || !r.Digits(2, month) || !r.Take('-') || !r.Digits(2, day) ||
        !r.Take('T') || !r.Digits(2, hour) || !r.Take(':') || !r.Digits(2, minute) || !r.Take(':') ||
        !r.Digits(2, second)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    // A point must be followed by at least one digit; without a point the fraction stays zero.
    if (r.Take('.') && !r.Fraction(fraction)) return std::nullopt;

    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offset = 0;
    if (r.Take('Z')) {
        kind = DateTimeKind::Utc;
    } else if (r.Peek('+') || r.Peek('-')) {
        const bool negative = r.Peek('-');
        r.Take(negative ? '-' : '+');
        int offsetHours = 0, offsetMinutes = 0;
        if (!r.Digits(2, offsetHours) || !r.Take(':') || !r.Digits(2, offsetMinutes) || offsetMinutes > 59) {
            return std::nullopt;
        }
        offset = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
        // Same limit as for the local offset: +14:00 is accepted and +14:01 is not.
        if (offset > MaxOffsetTicks) return std::nullopt;
        if (negative) offset = -offset;
        kind = DateTimeKind::Local;
    }
    // The end test refuses trailing text, and the date must be known valid before DateToTicks
    // indexes its table with the month.
    if (!r.AtEnd() || !ValidDate(year, month, day) || !ValidTime(hour, minute, second)) return std::nullopt;

    std::int64_t ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + fraction;
    if (kind == DateTimeKind::Local) {
        // Goes through UTC to the local offset: 12:00:00+02:00 is 10:00 UTC, which becomes 11:00
        // when local time is +01:00. Unlike ToLocalTime, leaving the range is an error here and is
        // not clamped. The other kinds need no range check, since their parts are already valid.
        ticks = ticks - offset + LocalOffset().Ticks();
        if (ticks < MinTicks || ticks > MaxTicks) return std::nullopt;
    }
    return DateTime(Unchecked{}, ticks, kind);
}

}  // namespace base
