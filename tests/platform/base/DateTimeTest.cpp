/*
 * Checks base::DateTime from its tick count outwards: calendar parts, range checks, arithmetic,
 * conversion between local and universal time, and text in both directions. The local offset is
 * state of the whole process, so tests that depend on it run on a fixture that sets +08:00 and
 * restores the earlier offset afterwards. Larger tables are parameterized suites, with a PrintTo
 * where the row type is a struct so that a failure shows the row. Equality of two values looks at
 * the ticks alone, which is why tests that care about the kind compare it separately.
 */
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/DateTime.h"

namespace {

using base::DateTime;
using base::DateTimeKind;
using base::TimeSpan;

// The two offsets lie on opposite sides of UTC, and the second is not a whole number of hours, so
// a wrong sign or dropped minutes change a result.
const TimeSpan PlusEight = TimeSpan(8, 0, 0);
const TimeSpan MinusFiveThirty = -TimeSpan(5, 30, 0);

// Sets the process-wide local offset for one test and puts the previous one back.
class DateTimeLocalTest : public testing::Test {
protected:
    // Each test of the fixture starts at +08:00, whatever the time zone of the machine; expected
    // values below count on it.
    void SetUp() override { DateTime::SetLocalOffset(PlusEight); }
    void TearDown() override { DateTime::SetLocalOffset(_saved); }

private:
    // Initialized when the fixture object is built, which GoogleTest does before it calls SetUp,
    // so this holds the offset from before the test and not PlusEight.
    TimeSpan _saved = DateTime::LocalOffset();
};

// --- calendar ---------------------------------------------------------------------------------

struct CalendarCase {
    int year, month, day, hour, minute, second, millisecond;
    base::DayOfWeek dayOfWeek;
    // Counted from 1. Both 29 February 2024 (31 + 29) and 1 March 2100 (31 + 28 + 1) are day 60,
    // because 2100 is no leap year.
    int dayOfYear;
    friend void PrintTo(const CalendarCase& c, std::ostream* os) {
        *os << c.year << "-" << c.month << "-" << c.day;
    }
};

class DateTimeCalendar : public testing::TestWithParam<CalendarCase> {};

TEST_P(DateTimeCalendar, PartsComeBackFromTicks) {
    const CalendarCase& c = GetParam();
    // No kind is passed, so the value must come out as Unspecified, which the last check of this
    // test relies on.
    const DateTime d(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
    EXPECT_EQ(d.Year(), c.year);
    EXPECT_EQ(d.Month(), c.month);
    EXPECT_EQ(d.Day(), c.day);
    EXPECT_EQ(d.Hour(), c.hour);
    EXPECT_EQ(d.Minute(), c.minute);
    EXPECT_EQ(d.Second(), c.second);
    EXPECT_EQ(d.Millisecond(), c.millisecond);
    EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(d.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified);
}

using enum base::DayOfWeek;
INSTANTIATE_TEST_SUITE_P(Dates, DateTimeCalendar,
                         testing::Values(CalendarCase{1, 1, 1, 0, 0, 0, 0, Monday, 1},
                                         CalendarCase{1970, 1, 1, 0, 0, 0, 0, Thursday, 1},
                                         CalendarCase{2000, 2, 29, 12, 0, 0, 0, Tuesday, 60},
                                         CalendarCase{2024, 2, 29, 13, 45, 30, 123, Thursday, 60},
                                         CalendarCase{2024, 12, 31, 23, 59, 59, 999, Tuesday, 366},
                                         CalendarCase{2100, 3, 1, 6, 7, 8, 9, Monday, 60},
                                         CalendarCase{2027, 1, 1, 8, 0, 0, 0, Friday, 1},
                                         CalendarCase{9999, 12, 31, 23, 59, 59, 999, Friday, 365}));

TEST(DateTime, LimitsAndEpoch) {
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    // The last tick before year 10000: 3,652,059 days of 864,000,000,000 ticks each, minus one
    // because counting starts at 0.
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime::MinValue.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::MaxValue.Kind(), DateTimeKind::Unspecified);
    // A millisecond has 10,000 ticks, so 9,999 more after .999 reach the very last tick and one
    // more would leave the range.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(), DateTime::MinValue);
}

TEST(DateTime, RejectsPartsOutOfRange) {
    EXPECT_THROW(DateTime(2027, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2027, 0, 1), std::out_of_range);
    // 2023 is not divisible by 4, and 2100 is divisible by 100 but not by 400, so neither has a 29
    // February. The year 2000 at the end of this test is divisible by 400 and has one.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2027, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2027, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2027, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // A single argument is a tick count and not a year; it must lie between 0 and MaxTicks, both
    // included.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
}

// --- arithmetic -------------------------------------------------------------------------------

TEST(DateTime, ArithmeticKeepsKindAndChecksRange) {
    // Starts an hour before midnight ahead of a leap day, so adding two hours has to carry into 29
    // February. The expected values are built without a kind and still match, as equality ignores
    // it.
    const DateTime start(2024, 2, 28, 23, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(start.AddHours(2), DateTime(2024, 2, 29, 1, 0, 0));
    EXPECT_EQ(start.AddDays(2).Kind(), DateTimeKind::Local);
    EXPECT_EQ(start.AddMinutes(-90), DateTime(2024, 2, 28, 21, 30, 0));
    // A sixtieth of a second is 166,666.67 ticks, and the result is rounded to the nearest tick,
    // not cut off.
    EXPECT_EQ(start.AddSeconds(1.0 / 60).Ticks() - start.Ticks(), 166'667);
    // The fraction of a millisecond counts: 1.5 x 10,000 ticks, with no rounding to whole
    // milliseconds first.
    EXPECT_EQ(start.AddMilliseconds(1.5).Ticks() - start.Ticks(), 15'000);
    // With four arguments the first one is days, so this adds a day and not an hour.
    EXPECT_EQ(start.Add(TimeSpan(1, 0, 0, 0)), DateTime(2024, 2, 29, 23, 0, 0));
    EXPECT_EQ(start - TimeSpan(28, 0, 0, 0), DateTime(2024, 1, 31, 23, 0, 0));
    EXPECT_EQ(DateTime(2027, 1, 1) - DateTime(2026, 12, 31, 12, 0, 0), TimeSpan(12, 0, 0));
    EXPECT_EQ(DateTime(2026, 12, 31) - DateTime(2027, 1, 1), TimeSpan::FromDays(-1));
    EXPECT_EQ(DateTime::MaxValue - DateTime::MinValue, TimeSpan(DateTime::MaxTicks));

    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), std::out_of_range);
    // The extreme spans lead far outside the range. The range check has to catch them before
    // 64-bit arithmetic can wrap round to a tick count that looks valid.
    EXPECT_THROW(DateTime::MaxValue - TimeSpan::MinValue, std::out_of_range);
    EXPECT_THROW(DateTime::MinValue + TimeSpan::MaxValue, std::out_of_range);
    // This many days fits in no 64-bit tick count, and converting such a double to an integer is
    // undefined in C++, so the size must be checked while it is still a floating-point number.
    EXPECT_THROW(DateTime::MinValue.AddDays(1e300), std::out_of_range);
}

// The month moves first, then the day is cut to the length of the new month: 31 January plus one
// month gives 29 February in 2024 and 28 February in 2023. The time of day stays. Months carry
// over years both ways, so 15 months before March 2024 is December 2022, and a result outside
// years 1 to 9999 throws.
TEST(DateTime, AddMonthsClampsTheDay) {
    EXPECT_EQ(DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 15).AddMonths(-15), DateTime(2022, 12, 15));
    EXPECT_EQ(DateTime(2024, 12, 15).AddMonths(1), DateTime(2025, 1, 15));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), std::out_of_range);
}

// Two values with the same ticks are equal even if one is UTC and the other local, although they
// may mean different moments. Convert both to one kind before comparing them as moments.
TEST(DateTime, ComparisonIgnoresKind) {
    const DateTime utc(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local(2027, 1, 1, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_GT(DateTime::MaxValue, local);
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.Date(), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2027, 1, 1, 5, 6, 7).TimeOfDay(), TimeSpan(5, 6, 7));
}

// --- local and universal time -----------------------------------------------------------------

using DateTimeZone = DateTimeLocalTest;

// Going to UTC subtracts the offset and going to local time adds it: 08:00 at +08:00 is 00:00 UTC.
TEST_F(DateTimeZone, ConvertsWithTheLocalOffset) {
    const DateTime local(2027, 1, 1, 8, 0, 0, DateTimeKind::Local);
    const DateTime utc = local.ToUniversalTime();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc, DateTime(2027, 1, 1, 0, 0, 0));
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.ToLocalTime(), local);
    // Converting to the kind a value already has changes nothing.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    // Unspecified is local time on the way to UTC and UTC on the way to local time.
    const DateTime plain(2027, 1, 1, 8, 0, 0);
    EXPECT_EQ(plain.ToUniversalTime(), DateTime(2027, 1, 1, 0, 0, 0));
    EXPECT_EQ(plain.ToLocalTime(), DateTime(2027, 1, 1, 16, 0, 0));

    // The value holds no offset of its own. The same local 08:00 now converts to 13:30 UTC,
    // because the offset in force at the time of the call is used.
    DateTime::SetLocalOffset(MinusFiveThirty);
    EXPECT_EQ(local.ToUniversalTime(), DateTime(2027, 1, 1, 13, 30, 0));
}

// Unlike the arithmetic operators, which throw, a conversion that would leave the range stops at
// its nearest end and still gets the kind asked for.
TEST_F(DateTimeZone, ConversionClampsAtTheLimits) {
    for (const TimeSpan offset : {PlusEight, MinusFiveThirty}) {
        DateTime::SetLocalOffset(offset);
        // Both limits are Unspecified, so neither conversion is skipped as already done.
        for (const DateTime limit : {DateTime::MinValue, DateTime::MaxValue}) {
            const DateTime utc = limit.ToUniversalTime();
            const DateTime local = limit.ToLocalTime();
            EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
            EXPECT_EQ(local.Kind(), DateTimeKind::Local);
            EXPECT_GE(utc.Ticks(), DateTime::MinTicks);
            EXPECT_LE(utc.Ticks(), DateTime::MaxTicks);
            EXPECT_GE(local.Ticks(), DateTime::MinTicks);
            EXPECT_LE(local.Ticks(), DateTime::MaxTicks);
        }
    }
    DateTime::SetLocalOffset(PlusEight);
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime().Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime().Ticks(), DateTime::MaxTicks);
    // Subtracting eight hours from the maximum stays inside the range, so this direction gives the
    // exact result and nothing is clamped.
    EXPECT_EQ(DateTime::MaxValue.ToUniversalTime(), DateTime::MaxValue - PlusEight);
}

// Exactly 14 hours either way is accepted and one minute more is refused. A refused call leaves
// the offset as it was, which the check before the last change shows.
TEST_F(DateTimeZone, OffsetMustBeWholeMinutesWithinFourteenHours) {
    EXPECT_THROW(DateTime::SetLocalOffset(TimeSpan::FromSeconds(30)), std::invalid_argument);
    EXPECT_THROW(DateTime::SetLocalOffset(TimeSpan(14, 1, 0)), std::invalid_argument);
    EXPECT_THROW(DateTime::SetLocalOffset(-TimeSpan(14, 1, 0)), std::invalid_argument);
    EXPECT_EQ(DateTime::LocalOffset(), PlusEight);
    DateTime::SetLocalOffset(-TimeSpan(14, 0, 0));
    EXPECT_EQ(DateTime::LocalOffset(), -TimeSpan(14, 0, 0));
}

// --- round-trip format ------------------------------------------------------------------------

struct RoundTripCase {
    DateTime value;
    TimeSpan offset;
    const char* text;
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.text; }
};

// Takes SetUp and TearDown from the offset fixture and adds only the parameter, so a row may set
// its own offset and the old one still comes back.
class DateTimeRoundTrip : public DateTimeLocalTest, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(DateTimeRoundTrip, WritesAndReadsBack) {
    const RoundTripCase& c = GetParam();
    // Replaces the +08:00 from SetUp and has to come before ToString, which writes the current
    // offset for local values.
    DateTime::SetLocalOffset(c.offset);
    EXPECT_EQ(c.value.ToString("o"), c.text);
    EXPECT_EQ(c.value.ToString("O"), c.text);
    const std::optional<DateTime> parsed = DateTime::ParseRoundTrip(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    // Ticks and kind are checked one by one, since comparing the two values would pass even if the
    // kind was lost.
    EXPECT_EQ(parsed->Ticks(), c.value.Ticks()) << c.text;
    EXPECT_EQ(parsed->Kind(), c.value.Kind()) << c.text;
}

constexpr auto Local = DateTimeKind::Local;
constexpr auto Utc = DateTimeKind::Utc;

// The suffix carries the kind: none for Unspecified, Z for UTC, an offset for local time. Local
// time at offset zero is therefore written +00:00 and not Z, or it would come back as UTC. The
// seven digits hold every tick: 890 ms plus 1,234 ticks is 8,901,234 ticks, written .8901234. The
// local rows at both ends of the range must survive although their UTC time lies outside it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DateTimeRoundTrip,
    testing::Values(
        RoundTripCase{DateTime::MinValue, PlusEight, "0001-01-01T00:00:00.0000000"},
        RoundTripCase{DateTime::MaxValue, PlusEight, "9999-12-31T23:59:59.9999999"},
        RoundTripCase{DateTime(2027, 3, 4, 5, 6, 7, 890).AddTicks(1234), PlusEight,
                      "2027-03-04T05:06:07.8901234"},
        RoundTripCase{DateTime(0, Utc), PlusEight, "0001-01-01T00:00:00.0000000Z"},
        RoundTripCase{DateTime(DateTime::MaxTicks, Utc), PlusEight, "9999-12-31T23:59:59.9999999Z"},
        RoundTripCase{DateTime(2027, 1, 1, 0, 0, 0, Utc), MinusFiveThirty, "2027-01-01T00:00:00.0000000Z"},
        RoundTripCase{DateTime(2027, 1, 1, 8, 0, 0, Local), PlusEight, "2027-01-01T08:00:00.0000000+08:00"},
        RoundTripCase{DateTime(2026, 12, 31, 18, 30, 0, 123, Local).AddTicks(4567), MinusFiveThirty,
                      "2026-12-31T18:30:00.1234567-05:30"},
        RoundTripCase{DateTime(0, Local), PlusEight, "0001-01-01T00:00:00.0000000+08:00"},
        RoundTripCase{DateTime(DateTime::MaxTicks, Local), MinusFiveThirty,
                      "9999-12-31T23:59:59.9999999-05:30"},
        RoundTripCase{DateTime(2024, 2, 29, 23, 59, 59, Local), TimeSpan::Zero,
                      "2024-02-29T23:59:59.0000000+00:00"}));

TEST_F(DateTimeLocalTest, LocalTimeWrittenThenReadComparesEqual) {
    for (const TimeSpan offset : {PlusEight, MinusFiveThirty, TimeSpan::Zero}) {
        DateTime::SetLocalOffset(offset);
        // The clock may give any tick, so the text has to keep the full precision for the exact
        // comparison to hold.
        const DateTime now = DateTime::Now();
        ASSERT_EQ(now.Kind(), Local);
        const std::optional<DateTime> back = DateTime::ParseRoundTrip(now.ToString("o"));
        ASSERT_TRUE(back.has_value()) << now.ToString("o");
        EXPECT_EQ(*back, now);
        EXPECT_EQ(back->Kind(), Local);
    }
}

// The written offset is first taken off and the local one then added: 00:00 at -05:00 is 05:00
// UTC, which is 13:00 at +08:00. The result is always of kind Local in these cases, whichever
// offset the text had.
TEST_F(DateTimeLocalTest, ReadingAnOffsetConvertsToLocalTime) {
    // Local offset +08:00.
    const auto fromNewYork = DateTime::ParseRoundTrip("2027-01-01T00:00:00.0000000-05:00");
    ASSERT_TRUE(fromNewYork.has_value());
    EXPECT_EQ(fromNewYork->Kind(), Local);
    EXPECT_EQ(*fromNewYork, DateTime(2027, 1, 1, 13, 0, 0));

    const auto fromIndia = DateTime::ParseRoundTrip("2027-01-01T00:00:00+05:30");
    ASSERT_TRUE(fromIndia.has_value());
    // 00:00 at +05:30 is 18:30 UTC on the day before, and eight hours later it is 02:30 on 1
    // January again.
    EXPECT_EQ(*fromIndia, DateTime(2027, 1, 1, 2, 30, 0));

    // The value may lie outside the range in UTC as long as the local result is inside it...
    const auto earliest = DateTime::ParseRoundTrip("0001-01-01T00:00:00.0000000+08:00");
    ASSERT_TRUE(earliest.has_value());
    EXPECT_EQ(earliest->Ticks(), 0);
    // ...but a local result outside it is refused, not clamped.
    EXPECT_FALSE(DateTime::ParseRoundTrip("0001-01-01T00:00:00.0000000+09:00").has_value());
    // 23:00 at -05:30 is already 04:30 UTC on the first day of year 10000, and the local offset
    // moves it on to 12:30.
    EXPECT_FALSE(DateTime::ParseRoundTrip("9999-12-31T23:00:00.0000000-05:30").has_value());
}

struct ShortFractionCase {
    const char* text;
    // Ticks expected beyond the full second. A digit counts by its place after the point, so .5 is
    // 5,000,000 ticks and .05 is 500,000.
    std::int64_t fractionTicks;
    DateTimeKind kind;
    friend void PrintTo(const ShortFractionCase& c, std::ostream* os) { *os << c.text; }
};

class DateTimeShortFraction : public DateTimeLocalTest,
                              public testing::WithParamInterface<ShortFractionCase> {};

TEST_P(DateTimeShortFraction, ReadsZeroToSevenDigits) {
    const ShortFractionCase& c = GetParam();
    const std::optional<DateTime> parsed = DateTime::ParseRoundTrip(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    // Holds for the rows with an offset only because they are written with +08:00, the offset the
    // fixture sets; any other would shift the hour.
    EXPECT_EQ(parsed->Ticks(), DateTime(2027, 1, 1, 8, 0, 0).Ticks() + c.fractionTicks) << c.text;
    EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Digits, DateTimeShortFraction,
    testing::Values(ShortFractionCase{"2027-01-01T08:00:00", 0, DateTimeKind::Unspecified},
                    ShortFractionCase{"2027-01-01T08:00:00.5", 5'000'000, DateTimeKind::Unspecified},
                    ShortFractionCase{"2027-01-01T08:00:00.05Z", 500'000, Utc},
                    ShortFractionCase{"2027-01-01T08:00:00.123+08:00", 1'230'000, Local},
                    ShortFractionCase{"2027-01-01T08:00:00.000001Z", 10, Utc},
                    ShortFractionCase{"2027-01-01T08:00:00+08:00", 0, Local}));

class DateTimeMalformed : public DateTimeLocalTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(DateTimeMalformed, IsRefused) {
    EXPECT_FALSE(DateTime::ParseRoundTrip(GetParam()).has_value()) << "\"" << GetParam() << "\"";
}

using namespace std::string_view_literals;
// The parser takes the whole text or nothing: no blanks around it, no missing leading zeros, no
// point without digits, at most seven digits, an upper-case Z, and an offset with a colon and
// within 14 hours. The sv suffix matters for the text ending in \0: it keeps that character in the
// length, while a plain C string would end before it and be a valid time.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTimeMalformed,
    testing::Values(""sv, "garbage"sv, "null"sv, "2027-13-01T00:00:00.0000000"sv, "2027-00-01T00:00:00"sv,
                    "2027-02-30T00:00:00.0000000"sv, "2023-02-29T00:00:00"sv, "2027-04-31T00:00:00"sv,
                    "2027-01-01T00:00:00.0000000Zjunk"sv, "2027-01-01T00:00:00.0000000+08:00x"sv,
                    "2027-01-01T00:00:00 "sv, " 2027-01-01T00:00:00"sv, "2027-01-01T00:00:00\0"sv,
                    "2027-01-01"sv, "2027-01-01T"sv, "2027-01-01T24:00:00"sv, "2027-01-01T23:60:00"sv,
                    "2027-01-01T23:59:60"sv, "2027-01-01T00:00:00."sv, "2027-01-01T00:00:00.12345678"sv,
                    "0000-01-01T00:00:00"sv, "2027-1-01T00:00:00"sv, "27-01-01T00:00:00"sv,
                    "2027-01-01 00:00:00"sv, "2027/01/01T00:00:00"sv, "2027-01-01T00:00"sv,
                    "2027-01-01T00:00:00z"sv, "2027-01-01T00:00:00+8:00"sv, "2027-01-01T00:00:00+08"sv,
                    "2027-01-01T00:00:00+0800"sv, "2027-01-01T00:00:00+15:00"sv,
                    "2027-01-01T00:00:00+14:01"sv, "2027-01-01T00:00:00+08:60"sv,
                    "2027-01-01T00:00:00Z+08:00"sv, "+2027-01-01T00:00:00"sv, "2027-01-01T00:00:00.+08:00"sv,
                    "2027-01-01T0a:00:00"sv));

// --- other formats ----------------------------------------------------------------------------

struct FormatCase {
    DateTime value;
    const char* format;
    const char* expected;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.format << " -> " << c.expected; }
};

class DateTimeFormat : public DateTimeLocalTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(DateTimeFormat, WritesExpectedText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
}

// Single-digit day, month, minute and second make padded and unpadded patterns differ, and an
// afternoon hour does the same for 12-hour and 24-hour ones. The fraction is 60 ms plus 7 ticks,
// .0600007.
const DateTime Sample = DateTime(2027, 1, 2, 15, 4, 5, 60, Local).AddTicks(7);

// Of the standard letters here only U converts to UTC, so 15:04 becomes 07:04, while u and r add Z
// or GMT to the unchanged time. F drops trailing zeros, and the point too when nothing is left. A
// leading % makes a single letter a custom pattern: d is the short date, %d the day. For an
// Unspecified value zzz writes the local offset but K writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DateTimeFormat,
    testing::Values(FormatCase{Sample, "", "01/02/2027 15:04:05"},
                    FormatCase{Sample, "G", "01/02/2027 15:04:05"}, FormatCase{Sample, "d", "01/02/2027"},
                    FormatCase{Sample, "D", "Saturday, 02 January 2027"},
                    FormatCase{Sample, "f", "Saturday, 02 January 2027 15:04"},
                    FormatCase{Sample, "t", "15:04"}, FormatCase{Sample, "s", "2027-01-02T15:04:05"},
                    FormatCase{Sample, "u", "2027-01-02 15:04:05Z"},
                    FormatCase{Sample, "r", "Sat, 02 Jan 2027 15:04:05 GMT"},
                    FormatCase{Sample, "U", "Saturday, 02 January 2027 07:04:05"},
                    FormatCase{Sample, "M", "January 02"}, FormatCase{Sample, "y", "2027 January"},
                    FormatCase{Sample, "yyyy-MM-dd HH:mm:ss.fffffff", "2027-01-02 15:04:05.0600007"},
                    FormatCase{Sample, "yy/M/d h:m:s tt", "27/1/2 3:4:5 PM"},
                    FormatCase{Sample, "ddd MMM dd yyyyy", "Sat Jan 02 02027"},
                    FormatCase{Sample, "HH:mm:ss.FFF", "15:04:05.06"},
                    FormatCase{DateTime(2027, 1, 2, 0, 4, 5), "hh:mm:ss.FFF t", "12:04:05 A"},
                    FormatCase{Sample, "'Day' d, \"Hour\" %H \\y", "Day 2, Hour 15 y"},
                    FormatCase{Sample, "%d", "2"}, FormatCase{Sample, "zzz|zz|z|K", "+08:00|+08|+8|+08:00"},
                    FormatCase{DateTime(2027, 1, 2, 0, 0, 0, Utc), "zzz K", "+00:00 Z"},
                    FormatCase{DateTime(2027, 1, 2), "zzz[K]", "+08:00[]"}));

// Refused are single letters that name no standard format, quotes left open, a backslash or % with
// nothing to act on, a doubled %, and a run of f longer than the seven digits a tick can fill.
TEST_F(DateTimeLocalTest, RejectsInvalidFormats) {
    for (const char* format : {"x", "Q", "'open", "\"open", "HH\\", "%", "%%", "fffffffff"}) {
        EXPECT_THROW(Sample.ToString(format), std::invalid_argument) << format;
    }
}

TEST(DateTime, DefaultTextIsInvariantGeneralFormat) {
    EXPECT_EQ(DateTime(2027, 12, 9, 7, 8, 9).ToString(), "12/09/2027 07:08:09");
    EXPECT_EQ(DateTime::MinValue.ToString(), "01/01/0001 00:00:00");
    // The fraction .9999999 is cut off; rounding it up would leave the range.
    EXPECT_EQ(DateTime::MaxValue.ToString(), "12/31/9999 23:59:59");
}

}  // namespace
