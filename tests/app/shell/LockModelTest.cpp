/*
 * Checks the two timers of LockModel against the simulated clock: the use count, which ends by
 * locking, and the lock, which ends by unlocking. Each timed test builds a LockFixture, stores
 * minutes or times through the UserModel, starts a timer and lets time pass with `wait`. The
 * results are read from the stored user values, the log and the signals that the fixture collects.
 * Both timers tick once a second, so waits end slightly past a whole second to take in the last
 * tick.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "di/SignalBus.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/LockModel.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/signal/ProjectSignals.h"
#include "support/AppHarness.h"
#include "support/LogCapture.h"

using testing_support::AppHarness;
using testing_support::LogCapture;
using vexo::project::model::LockModel;
using vexo::project::model::UserModel;
namespace sig = vexo::project::signal;

namespace {

// The order of the members matters: app is built first, before the models are resolved from the
// project context, and subs comes last, after the vectors its handlers fill.
struct LockFixture {
    AppHarness app;
    std::shared_ptr<UserModel> user = vexo::core::ProjectContext::Current().container->Resolve<UserModel>();
    std::shared_ptr<LockModel> lock = vexo::core::ProjectContext::Current().container->Resolve<LockModel>();
    std::vector<std::string> scenes;
    std::vector<std::string> times;
    rx::CompositeDisposable subs;

    LockFixture() {
        auto bus = vexo::core::ProjectContext::Current().container->Resolve<di::SignalBus>();
        // The handlers hold `this`, so a fixture must stay where it was built and not be copied or
        // moved.
        subs.Add(bus->GetStream<sig::ChangeSceneSignal>().Subscribe(
            [this](const sig::ChangeSceneSignal& s) { scenes.push_back(s.SceneName); }));
        subs.Add(bus->GetStream<sig::UpdateLockedTimeSignal>().Subscribe(
            [this](const sig::UpdateLockedTimeSignal& s) { times.push_back(s.TimeString); }));
        user->SetActiveLock(true);
    }
};

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The first use-time line, or "" when there is none.
std::string FirstUseLine(const LogCapture& log) {
    // Whatever the log puts in front of the text is cut off, so callers can compare from the start
    // of the message.
    for (const auto& line : log.Lines())
        if (line.find("APP使用時間: ") != std::string::npos) return line.substr(line.find("APP使用時間: "));
    return "";
}

}  // namespace

TEST(LockModel, TimeTextShowsHoursMinutesSecondsWithoutDaysOrSign) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // Whole days are dropped: 90000 seconds are 25 hours and read 01:00:00. The smallest value
    // gives one second more than the largest, because its size does not fit in a long long; simply
    // negating it would overflow.
    for (const Case c : {Case{0, "00:00:00"}, Case{58, "00:00:58"}, Case{3599, "00:59:59"},
                         Case{90000, "01:00:00"}, Case{-5, "00:00:05"}, Case{kIntMax, "03:14:07"},
                         Case{std::numeric_limits<long long>::max(), "15:30:07"},
                         Case{std::numeric_limits<long long>::min(), "15:30:08"}})
        EXPECT_EQ(LockModel::TimeText(c.seconds), c.text) << c.seconds;
}

TEST(LockModel, AOneMinuteUseCountLogsEachSecondThenLocks) {
    LockFixture f;
    LogCapture log;
    f.user->SetUseMinutes(1);
    f.user->SetLockMinutes(1);
    f.lock->StartUseTimer();
    f.app.Run("wait 60.01");
    // The lines run from 00:01:00 at the first second down to 00:00:01 at the sixtieth. The lock
    // comes with the tick after that, at 61 seconds.
    EXPECT_EQ(log.Count("APP使用時間: "), 60);
    EXPECT_EQ(log.IndexOf("APP使用時間: 00:01:00"), 0);
    EXPECT_TRUE(log.Contains("APP使用時間: 00:00:01"));
    EXPECT_TRUE(f.scenes.empty());
    EXPECT_FALSE(f.user->IsLocked());
    f.app.Run("wait 1");
    EXPECT_EQ(f.scenes, (std::vector<std::string>{"Locked"}));
    EXPECT_TRUE(f.user->IsLocked());
    EXPECT_NEAR((f.user->UnlockTime() - f.user->LockedTime()).TotalSeconds(), 60, 1e-3);
}

TEST(LockModel, AOneMinuteLockCountsDownFromTheClockAndUnlocksHome) {
    LockFixture f;
    LogCapture log;
    f.user->SetUseMinutes(1);
    f.user->SetLockMinutes(1);
    f.lock->StartUseTimer();
    f.app.Run("wait 61.01");
    ASSERT_EQ(f.scenes, (std::vector<std::string>{"Locked"}));
    f.app.Run("wait 1");
    ASSERT_FALSE(f.times.empty());
    // The lock lasts 60 seconds, and at its first tick slightly more than one has passed, so
    // slightly less than 59 are left.
    EXPECT_EQ(f.times.front(), "00:00:58") << "whole seconds left, truncated";
    f.app.Run("wait 59");
    EXPECT_EQ(f.scenes, (std::vector<std::string>{"Locked", "Home"}));
    EXPECT_FALSE(f.user->IsLocked());
    // Unlocking resets both stored times to opposite ends of the calendar, so neither keeps a
    // trace of the finished period.
    EXPECT_EQ(f.user->UnlockTime(), base::DateTime::MinValue);
    EXPECT_EQ(f.user->LockedTime(), base::DateTime::MaxValue);
    // The first use count has already logged the same full-minute line, so the log is emptied to
    // make sure the next one is new.
    log.Clear();
    f.app.Run("wait 1.01");
    EXPECT_TRUE(log.Contains("APP使用時間: 00:01:00")) << "the use count starts again from full";
}

TEST(LockModel, AClockJumpPastTheUnlockTimeUnlocksAtTheNextTick) {
    LockFixture f;
    f.user->SetLockMinutes(10);
    // Stores a running lock by hand, as if it had begun earlier. Lock then follows the stored
    // unlock time and does not work out a new one.
    f.user->SetLockedTime(base::DateTime::Now());
    f.user->SetUnlockTime(base::DateTime::Now().AddMinutes(10));
    f.user->SetIsLocked(true);
    f.lock->Lock();
    f.app.Run("wait 1.01");
    ASSERT_EQ(f.times.size(), 1u);
    f.app.Run("clock advance 700");
    f.app.Run("wait 1");
    EXPECT_EQ(f.times.size(), 2u) << "one more time signal";
    // The lock had 600 seconds; about 702 have passed after the jump and two ticks, which leaves
    // 102 seconds over, or 1:42.
    EXPECT_EQ(f.times.back(), "00:01:42") << "the overshoot, without a sign";
    EXPECT_EQ(f.scenes.back(), "Home");
    EXPECT_FALSE(f.user->IsLocked());
}

TEST(LockModel, ALockWhoseTimeHasPassedUnlocksOneSecondLaterWithoutATimeSignal) {
    LockFixture f;
    f.user->SetUnlockTime(base::DateTime::Now().AddSeconds(-30));
    f.user->SetIsLocked(true);
    f.lock->Lock();
    // The two waits enclose the first tick: at 0.9 seconds it has not come yet, at 1.1 it has.
    f.app.Run("wait 0.9");
    EXPECT_EQ(f.scenes, (std::vector<std::string>{"Locked"}));
    f.app.Run("wait 0.2");
    EXPECT_EQ(f.scenes, (std::vector<std::string>{"Locked", "Home"}));
    EXPECT_TRUE(f.times.empty());
}

TEST(LockModel, DeactivatingWhileTheUseCountRunsStopsItAndKeepsTheUnlockTime) {
    LockFixture f;
    f.user->SetUseMinutes(1);
    const auto unlock = base::DateTime(2026, 12, 31, 10, 0, 0, base::DateTimeKind::Local);
    f.user->SetUnlockTime(unlock);
    f.lock->StartUseTimer();
    f.app.Run("wait 30");
    f.lock->DeactivateLock();
    // Together with the 30 seconds before, this goes well past the 61 at which the count would
    // have locked.
    f.app.Run("wait 60");
    EXPECT_TRUE(f.scenes.empty());
    EXPECT_FALSE(f.user->ActiveLock());
    EXPECT_EQ(f.user->UnlockTime(), unlock);
}

TEST(LockModel, ClearingThePreferencesLeavesARunningUseCountRunning) {
    LockFixture f;
    f.user->SetUseMinutes(1);
    f.lock->StartUseTimer();
    f.user->Clear();
    // The count still ends at 61 seconds, so clearing the stored minutes does not change the
    // length of one that has already started.
    f.app.Run("wait 61.1");
    EXPECT_EQ(f.scenes, (std::vector<std::string>{"Locked"}));
}

TEST(LockModel, AUseCountOfAnyStoredMinutesRunsThemInFullOrLocksAfterOneSecond) {
    struct Case {
        int minutes;
        bool locks;             // one second after the start
        const char* firstLine;  // the first use-time line, "" for none
    };
    // The largest int's minutes are beyond the int range in seconds (either way).
    for (const Case c :
         {Case{0, true, ""}, Case{1, false, "APP使用時間: 00:01:00"},
          Case{kIntMax, false, "APP使用時間: 02:07:00"}, Case{-1, true, ""}, Case{kIntMin, true, ""}}) {
        LockFixture f;
        LogCapture log;
        f.user->SetUseMinutes(c.minutes);
        f.lock->StartUseTimer();
        f.app.Run("wait 1.01");
        EXPECT_EQ(f.user->IsLocked(), c.locks) << c.minutes;
        EXPECT_EQ(f.scenes, c.locks ? std::vector<std::string>{"Locked"} : std::vector<std::string>{})
            << c.minutes;
        EXPECT_EQ(FirstUseLine(log), c.firstLine) << c.minutes;
    }
}

TEST(LockModel, AnEndedUseCountStoresALockPeriodThatEndsWithinTheCalendar) {
    using base::DateTime;
    struct Case {
        const char* clock;  // the wall clock when the use count starts, "" to leave it
        int lockMinutes;
        std::function<DateTime(DateTime)> unlockTime;  // of the stored locked time
        bool staysLocked;                              // a second after the lock began
    };
    const Case cases[] = {
        {"", 0, [](DateTime locked) { return locked; }, false},
        {"", 1, [](DateTime locked) { return locked.AddMinutes(1); }, true},
        {"", kIntMax, [](DateTime locked) { return locked.AddMinutes(kIntMax); }, true},
        // Stored negative minutes read as the default period.
        {"", kIntMin, [](DateTime locked) { return locked.AddMinutes(30); }, true},
        {"9999-12-31T23:59:00", 1, [](DateTime) { return DateTime::MaxValue; }, true},
        {"9999-12-31T23:59:00", kIntMax, [](DateTime) { return DateTime::MaxValue; }, true},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.clock) + " +" + std::to_string(c.lockMinutes) + " min";
        LockFixture f;
        // The clock has to be set before the count starts, because the locked time is taken from
        // it when the count ends.
        if (*c.clock) f.app.Run(std::string("clock set ") + c.clock);
        f.user->SetUseMinutes(0);
        f.user->SetLockMinutes(c.lockMinutes);
        f.lock->StartUseTimer();
        f.app.Run("wait 1.01");
        ASSERT_EQ(f.scenes, std::vector<std::string>{"Locked"}) << name;
        EXPECT_TRUE(f.user->IsLocked()) << name;
        // Worked out from the stored locked time and not from the test's own clock, so the two can
        // be compared exactly.
        EXPECT_EQ(f.user->UnlockTime(), c.unlockTime(f.user->LockedTime())) << name;
        f.app.Run("wait 1");
        if (c.staysLocked) {
            EXPECT_EQ(f.scenes, std::vector<std::string>{"Locked"}) << name;
            EXPECT_TRUE(f.user->IsLocked()) << name;
            EXPECT_EQ(f.times.size(), 1u) << name;
        } else {
            EXPECT_EQ(f.scenes, (std::vector<std::string>{"Locked", "Home"})) << name;
            EXPECT_FALSE(f.user->IsLocked()) << name;
            EXPECT_TRUE(f.times.empty()) << name;
        }
    }
}

TEST(LockModel, ALockPeriodLastsUntilItsStoredUnlockTimeHoweverFar) {
    using base::DateTime;
    struct Case {
        const char* name;
        std::function<void(LockFixture&)> store;
        bool staysLocked;
    };
    const Case cases[] = {
        {"now", [](LockFixture& f) { f.user->SetUnlockTime(DateTime::Now()); }, false},
        {"100 years ahead", [](LockFixture& f) { f.user->SetUnlockTime(DateTime::Now().AddYears(100)); },
         true},
        {"the largest date-time", [](LockFixture& f) { f.user->SetUnlockTime(DateTime::MaxValue); }, true},
        {"unparsable",
         [](LockFixture& f) { f.app.Engine().Prefs().SetString(UserModel::UnlockTimeKey, "soon"); }, true},
        {"100 years ago", [](LockFixture& f) { f.user->SetUnlockTime(DateTime::Now().AddYears(-100)); },
         false},
        {"the smallest date-time", [](LockFixture& f) { f.user->SetUnlockTime(DateTime::MinValue); }, false},
    };
    for (const Case& c : cases) {
        LockFixture f;
        // The unlock time must be stored before Lock is called. An unreadable text keeps the lock
        // on, just as the largest date-time does, so a damaged preference does not unlock.
        c.store(f);
        f.user->SetIsLocked(true);
        f.lock->Lock();
        f.app.Run("wait 3.01");
        if (c.staysLocked) {
            EXPECT_EQ(f.scenes, std::vector<std::string>{"Locked"}) << c.name;
            EXPECT_TRUE(f.user->IsLocked()) << c.name;
            EXPECT_EQ(f.times.size(), 3u) << c.name;
        } else {
            EXPECT_EQ(f.scenes, (std::vector<std::string>{"Locked", "Home"})) << c.name;
            EXPECT_FALSE(f.user->IsLocked()) << c.name;
            EXPECT_TRUE(f.times.empty()) << c.name << ": no time signal";
        }
    }
}

TEST(LockModel, ALockUntilTheLargestDateTimeEndsWhenTheLockIsSwitchedOff) {
    LockFixture f;
    // Written straight to the preferences, because the setter takes a DateTime and could not store
    // such a text.
    f.app.Engine().Prefs().SetString(UserModel::UnlockTimeKey, "soon");
    f.user->SetIsLocked(true);
    f.lock->Lock();
    f.app.Run("wait 5.01");
    ASSERT_EQ(f.times.size(), 5u);
    f.lock->DeactivateLock();
    f.app.Run("wait 5");
    EXPECT_EQ(f.times.size(), 5u) << "no more time signals";
    EXPECT_FALSE(f.user->IsLocked());
    EXPECT_FALSE(f.user->ActiveLock());
    // Switching the lock off ends the period without a change to the Home scene, unlike a lock
    // that runs out.
    EXPECT_EQ(f.scenes, std::vector<std::string>{"Locked"});
}
