/*
 * Checks base::TimeSpan, a signed count of 100-nanosecond ticks: its text formats, components,
 * conversion from fractional units, overflow and arithmetic. Formatting is driven by a table in
 * which each entry pairs a value and a format with the exact text expected. Since the limits are
 * asymmetric, with one more tick on the negative side, several tests go right up to MinValue and
 * MaxValue.
 */
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "base/TimeSpan.h"

namespace {

using base::TimeSpan;

// Adds raw ticks to whole units, for fractions of a second: 1'230'000 extra ticks are 0.123 s. For
// a negative span each argument has to be negative, as the parts are simply summed.
TimeSpan Span(int days, int hours, int minutes, int seconds, std::int64_t extraTicks = 0) {
    return TimeSpan(days, hours, minutes, seconds).Add(TimeSpan(extraTicks));
}

struct FormatCase {
    TimeSpan value;
    const char* format;
    const char* expected;
    friend void PrintTo(const FormatCase& c, std::ostream* os) {
        *os << c.value.Ticks() << " ticks as " << c.format;
    }
};

class TimeSpanFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(TimeSpanFormat, WritesExpectedText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(c.value.ToString(c.format), c.expected)
        << "ticks " << c.value.Ticks() << " format " << c.format;
}

// Custom formats drop the sign and cut off what they do not show: 58.9 s prints 58, and 9'999'999
// ticks under "ff" print 99, not a rounded 100. Lowercase f keeps trailing zeros, uppercase F
// removes them, so .12 under "FFF" gives 12 and a zero fraction gives nothing, leaving the escaped
// dot in "01.". A single letter selects a standard format; % makes it a custom one, as in "%h".
INSTANTIATE_TEST_SUITE_P(
    Clock, TimeSpanFormat,
    testing::Values(
        // The countdown format: hours without days, no sign.
        FormatCase{TimeSpan::Zero, "hh\\:mm\\:ss", "00:00:00"},
        FormatCase{TimeSpan::FromSeconds(58), "hh\\:mm\\:ss", "00:00:58"},
        FormatCase{Span(0, 0, 59, 59), "hh\\:mm\\:ss", "00:59:59"},
        FormatCase{TimeSpan::FromHours(25), "hh\\:mm\\:ss", "01:00:00"},
        FormatCase{TimeSpan::FromSeconds(-5), "hh\\:mm\\:ss", "00:00:05"},
        FormatCase{TimeSpan::FromSeconds(58.9), "hh\\:mm\\:ss", "00:00:58"},
        FormatCase{TimeSpan::MinValue, "hh\\:mm\\:ss", "02:48:05"},
        // Other custom specifiers.
        FormatCase{Span(3, 4, 5, 6, 1'230'000), "d\\.h\\:m\\:s\\.fff", "3.4:5:6.123"},
        FormatCase{Span(3, 4, 5, 6), "ddd' days 'hh\"h\"", "003 days 04h"},
        FormatCase{Span(0, 0, 0, 1, 1'200'000), "ss\\.FFF", "01.12"},
        FormatCase{Span(0, 0, 0, 1), "ss\\.FFF", "01."},
        FormatCase{Span(0, 0, 0, 1, 9'999'999), "fffffff", "9999999"},
        FormatCase{Span(0, 0, 0, 1, 9'999'999), "ff", "99"}, FormatCase{Span(0, 7, 8, 0), "%h", "7"},
        FormatCase{Span(0, 4, 0, 0), "'it\\'s 'hh", "it's 04"}, FormatCase{Span(0, 7, 8, 0), "%m", "8"},
        // Standard formats.
        FormatCase{TimeSpan::Zero, "c", "00:00:00"}, FormatCase{TimeSpan::Zero, "", "00:00:00"},
        FormatCase{Span(1, 12, 0, 0), "c", "1.12:00:00"}, FormatCase{TimeSpan(-1), "c", "-00:00:00.0000001"},
        FormatCase{TimeSpan::MaxValue, "c", "10675199.02:48:05.4775807"},
        FormatCase{TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
        FormatCase{Span(0, 1, 2, 3), "T", "01:02:03"}, FormatCase{Span(0, 1, 2, 3), "g", "1:02:03"},
        FormatCase{Span(-2, -1, -2, -3, -5'000'000), "g", "-2:1:02:03.5"},
        FormatCase{Span(0, 0, 1, 2, 3), "G", "0:00:01:02.0000003"}));

TEST(TimeSpan, DefaultToStringIsConstantFormat) {
    // 60 ticks are 6 microseconds. The constant format writes all seven fraction digits or, for
    // whole seconds, none.
    EXPECT_EQ(Span(2, 3, 4, 5, 60).ToString(), "2.03:04:05.0000060");
    EXPECT_EQ(TimeSpan::FromMinutes(-90).ToString(), "-01:30:00");
}

TEST(TimeSpan, RejectsInvalidFormats) {
    const TimeSpan value = TimeSpan::FromSeconds(61);
    // Separators must be escaped or quoted, so the bare colons and the space are errors here. The
    // repeated letters are one past the longest run allowed: two for h, m and s, seven for f,
    // eight for d.
    for (const char* format : {"hh:mm:ss", "hhh", "mmm", "sss", "ffffffff", "ddddddddd", "'open", "\"open",
                               "ss\\", "%", "%%", "x", "hh mm"}) {
        EXPECT_THROW(value.ToString(format), std::invalid_argument) << format;
    }
}

TEST(TimeSpan, ComponentsCarryTheSign) {
    const TimeSpan a = Span(1, 2, 3, 4, 5 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(a.Days(), 1);
    EXPECT_EQ(a.Hours(), 2);
    EXPECT_EQ(a.Minutes(), 3);
    EXPECT_EQ(a.Seconds(), 4);
    EXPECT_EQ(a.Milliseconds(), 5);

    const TimeSpan b = TimeSpan::FromHours(-1.5);
    // -1.5 hours splits into -1 hour and -30 minutes: parts truncate toward zero and each keeps
    // the sign, whereas the totals express the whole span in one unit.
    EXPECT_EQ(b.Days(), 0);
    EXPECT_EQ(b.Hours(), -1);
    EXPECT_EQ(b.Minutes(), -30);
    EXPECT_DOUBLE_EQ(b.TotalHours(), -1.5);
    EXPECT_DOUBLE_EQ(b.TotalMinutes(), -90);
    EXPECT_DOUBLE_EQ(b.TotalSeconds(), -5400);
    EXPECT_DOUBLE_EQ(b.TotalMilliseconds(), -5'400'000);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
}

TEST(TimeSpan, FromUnitsRoundToTheNearestTick) {
    // A sixtieth of a second is 166,666.67 ticks and rounds up; truncation would give 166,666.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 60).Ticks(), 166'667);
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    // 0.6 of a tick, which truncation would turn into zero.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00006).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1.5).Ticks(), -15'000);
    EXPECT_EQ(TimeSpan::FromMinutes(2).Ticks(), 2 * TimeSpan::TicksPerMinute);
    EXPECT_EQ(TimeSpan::FromDays(-1), TimeSpan(-1, 0, 0, 0));
    // Parts beyond their usual range carry over: 25 h 61 min 61 s becomes 1 day 2 h 2 min 1 s.
    EXPECT_EQ(TimeSpan(0, 25, 61, 61), Span(1, 2, 2, 1));
}

TEST(TimeSpan, OverflowIsAnErrorNotAWrap) {
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
    // The magnitude of MinValue is one tick more than MaxValue can hold, so neither negation nor
    // Duration can represent it.
    EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::overflow_error);
    // Infinity counts as too large, but NaN has no magnitude at all and gets a different exception
    // type.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_EQ((TimeSpan::MaxValue - TimeSpan::MaxValue), TimeSpan::Zero);
    EXPECT_EQ(-TimeSpan::MaxValue, TimeSpan(TimeSpan::MinValue.Ticks() + 1));
}

TEST(TimeSpan, ArithmeticAndOrdering) {
    TimeSpan t = TimeSpan::FromSeconds(10);
    t += TimeSpan::FromSeconds(5);
    t -= TimeSpan::FromSeconds(20);
    EXPECT_EQ(t, TimeSpan::FromSeconds(-5));
    EXPECT_EQ(t.Duration(), TimeSpan::FromSeconds(5));
    EXPECT_EQ(-t, TimeSpan::FromSeconds(5));
    EXPECT_LT(t, TimeSpan::Zero);
    // One millisecond is 10,000 ticks, just one more than the other side.
    EXPECT_GT(TimeSpan::FromMilliseconds(1), TimeSpan(9999));
    EXPECT_TRUE(TimeSpan::MinValue < TimeSpan::MaxValue);
}

}  // namespace
