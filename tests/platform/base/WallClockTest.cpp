/*
 * Checks WallClock, a clock that stands still until it is advanced or set, and the way
 * DateTime::Now, UtcNow and Today read whichever clock is current. The current clock and the local
 * offset are process-wide state, so the fixture fixes both before a test and puts them back
 * afterwards. With no clock current, the DateTime functions fall back to the machine's time. The
 * parsing tests share the fixture because the expected local times depend on its +08:00 offset.
 */
#include <optional>
#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "base/WallClock.h"

namespace {

using base::DateTime;
using base::DateTimeKind;
using base::TimeSpan;
using base::WallClock;

// Each test starts with no current clock and the local offset at +08:00, and leaves both as
// they were.
class WallClockTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs and clears the clock
        // for the next test.
        ASSERT_EQ(WallClock::Current(), nullptr);
        DateTime::SetLocalOffset(TimeSpan(8, 0, 0));
    }
    void TearDown() override {
        WallClock::SetCurrent(nullptr);
        DateTime::SetLocalOffset(_savedOffset);
    }

private:
    // Initialised when the fixture is constructed, before SetUp replaces the offset, so it holds
    // the value to restore.
    TimeSpan _savedOffset = DateTime::LocalOffset();
};

TEST_F(WallClockTest, StartsAtTheMachinesTime) {
    // The clock's start cannot be known exactly, so it is bracketed between two readings of the
    // machine's time.
    const DateTime before = WallClock::MachineUtcNow();
    const WallClock clock;
    const DateTime after = WallClock::MachineUtcNow();
    EXPECT_EQ(before.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_GE(clock.UtcNow(), before);
    EXPECT_LE(clock.UtcNow(), after);
    // Subtraction works on the date and time alone and ignores Kind, so the difference is the
    // offset itself.
    EXPECT_EQ(clock.Now() - clock.UtcNow(), TimeSpan(8, 0, 0));
}

TEST_F(WallClockTest, MovesOnlyWhenAdvanced) {
    WallClock clock(DateTime(2027, 1, 1, 8, 0, 0, DateTimeKind::Local));
    const DateTime start = clock.Now();
    EXPECT_EQ(clock.Now(), start);

    // A quarter is exact in binary, so four steps add up to one second with no rounding error.
    for (int frame = 0; frame < 4; ++frame) clock.Advance(TimeSpan::FromSeconds(0.25));
    // Equality ignores Kind as well: the expected value has none given, yet matches a Local one.
    // That is why Kind is checked separately.
    EXPECT_EQ(clock.Now(), DateTime(2027, 1, 1, 8, 0, 1));
    clock.Advance(TimeSpan::FromHours(16));
    EXPECT_EQ(clock.Now(), DateTime(2027, 1, 2, 0, 0, 1));
    // 00:00:01 on 2 January at +08:00 is still 16:00:01 on 1 January in UTC.
    EXPECT_EQ(clock.UtcNow(), DateTime(2027, 1, 1, 16, 0, 1));
    clock.Advance(TimeSpan::FromSeconds(-1));
    EXPECT_EQ(clock.Now(), DateTime(2027, 1, 2));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
}

TEST_F(WallClockTest, AdvanceStopsAtTheLimits) {
    WallClock clock(DateTime::MaxValue.AddSeconds(-1));
    // Two days from one second before the maximum would pass it; the clock stops at the limit
    // instead of throwing.
    clock.Advance(TimeSpan::FromDays(2));
    EXPECT_EQ(clock.Now(), DateTime::MaxValue);
    clock.Advance(TimeSpan::MaxValue);
    EXPECT_EQ(clock.Now(), DateTime::MaxValue);

    clock.Set(DateTime::MinValue.AddSeconds(1));
    clock.Advance(TimeSpan::MinValue);
    EXPECT_EQ(clock.Now(), DateTime::MinValue);
    // UTC of the earliest local time clamps rather than wrapping.
    EXPECT_EQ(clock.UtcNow(), DateTime::MinValue);
}

TEST_F(WallClockTest, SetTakesLocalTimeAndConvertsUtc) {
    WallClock clock(DateTime(2020, 1, 1));
    clock.Set(DateTime(2027, 6, 1, 9, 30, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.Now(), DateTime(2027, 6, 1, 9, 30, 0));
    // A time with no kind given is taken as local and stored unchanged; only a Utc one is shifted,
    // so 09:30 becomes 17:30 at +08:00.
    clock.Set(DateTime(2027, 6, 1, 9, 30, 0));
    EXPECT_EQ(clock.Now(), DateTime(2027, 6, 1, 9, 30, 0));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    clock.Set(DateTime(2027, 6, 1, 9, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(clock.Now(), DateTime(2027, 6, 1, 17, 30, 0));
    EXPECT_EQ(clock.UtcNow(), DateTime(2027, 6, 1, 9, 30, 0));
}

TEST_F(WallClockTest, NowReadsTheCurrentClock) {
    // Both clocks are declared outside the scopes, so they outlive the time during which they are
    // current.
    WallClock outer(DateTime(2027, 1, 1, 8, 0, 0, DateTimeKind::Local));
    WallClock inner(DateTime(2030, 5, 5, 5, 5, 5, DateTimeKind::Local));
    {
        const WallClock::Scope outerScope(outer);
        EXPECT_EQ(WallClock::Current(), &outer);
        EXPECT_EQ(DateTime::Now(), DateTime(2027, 1, 1, 8, 0, 0));
        EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2027, 1, 1, 0, 0, 0));
        EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(DateTime::Today(), DateTime(2027, 1, 1));

        // The scope refers to the clock itself, so advancing it shows at once through
        // DateTime::Now.
        outer.Advance(TimeSpan::FromMinutes(90));
        EXPECT_EQ(DateTime::Now(), DateTime(2027, 1, 1, 9, 30, 0));
        {
            const WallClock::Scope innerScope(inner);
            EXPECT_EQ(DateTime::Now(), DateTime(2030, 5, 5, 5, 5, 5));
        }
        // Leaving the inner scope brings back the clock that was current before it, not null, so
        // scopes can nest.
        EXPECT_EQ(WallClock::Current(), &outer);
        EXPECT_EQ(DateTime::Now(), DateTime(2027, 1, 1, 9, 30, 0));
    }
    EXPECT_EQ(WallClock::Current(), nullptr);

    // With no clock current, the machine's clock answers.
    const DateTime before = WallClock::MachineUtcNow();
    const DateTime now = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    const DateTime after = WallClock::MachineUtcNow();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Converted back to UTC so that it can be compared with the machine's readings.
    EXPECT_GE(local.ToUniversalTime(), before);
    EXPECT_LE(local.ToUniversalTime(), after);
}

struct ParseCase {
    std::string_view text;
    DateTime expectedLocal;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.text; }
};

// Deriving from the fixture gives each parsing case the fixed offset, and WithParamInterface adds
// the parameter.
class WallClockParse : public WallClockTest, public testing::WithParamInterface<ParseCase> {};

TEST_P(WallClockParse, ReadsSessionTimesAsLocalTime) {
    const std::optional<DateTime> parsed = WallClock::ParseTime(GetParam().text);
    ASSERT_TRUE(parsed.has_value()) << GetParam().text;
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*parsed, GetParam().expectedLocal) << GetParam().text;
}

// Text without an offset is read as local time. Otherwise it is converted: midnight at -01:00 is
// 01:00 UTC, hence 09:00 local. The last case uses all seven fraction digits and lands one tick
// before the new year.
INSTANTIATE_TEST_SUITE_P(
    Texts, WallClockParse,
    testing::Values(ParseCase{"2027-01-01T08:00:00", DateTime(2027, 1, 1, 8, 0, 0)},
                    ParseCase{"2027-01-01T08:00:00.25", DateTime(2027, 1, 1, 8, 0, 0, 250)},
                    ParseCase{"2027-01-01T00:00:00Z", DateTime(2027, 1, 1, 8, 0, 0)},
                    ParseCase{"2027-01-01T08:00:00+08:00", DateTime(2027, 1, 1, 8, 0, 0)},
                    ParseCase{"2027-01-01T00:00:00-01:00", DateTime(2027, 1, 1, 9, 0, 0)},
                    ParseCase{"2026-12-31T23:59:59.9999999", DateTime(2027, 1, 1).AddTicks(-1)}));

TEST_F(WallClockTest, ParseTimeRefusesMalformedText) {
    // Refused text gives an empty optional, not an exception. A date without a time, a day that
    // does not exist and trailing characters are all refused.
    for (const std::string_view text : {"", "tomorrow", "2027-01-01", "2027-02-30T08:00:00",
                                        "2027-01-01T08:00:00 junk", "2027-01-01T25:00:00"}) {
        EXPECT_FALSE(WallClock::ParseTime(text).has_value()) << text;
    }
}

TEST_F(WallClockTest, SetFromParsedSessionTime) {
    WallClock clock;
    // Declared after the clock, so it is destroyed first and the clock is never current once it is
    // gone.
    const WallClock::Scope scope(clock);
    clock.Set(*WallClock::ParseTime("2027-01-01T08:00:00"));
    clock.Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(DateTime::Now().ToString("o"), "2027-01-01T08:00:30.0000000+08:00");
}

}  // namespace
