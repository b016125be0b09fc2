/*
 * Runs the use count and the lock inside an app harness, where waits and clock jumps are given as
 * text commands. The two counts form a cycle: StartUseTimer counts the allowed minutes down and
 * then locks, and the lock counts down to the stored unlock time, returns to Home and starts the
 * use count again. The user model holds the minutes, the times and the locked flag, while the
 * fixture collects the scene and time signals sent on the way.
 */
#include <gtest/gtest.h>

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

struct LockFixture {
    // Declared first because members are initialised in this order, and the two models below are
    // resolved from the project context, which needs the running app.
    AppHarness app;
    std::shared_ptr<UserModel> user = vexo::core::ProjectContext::Current().container->Resolve<UserModel>();
    std::shared_ptr<LockModel> lock = vexo::core::ProjectContext::Current().container->Resolve<LockModel>();
    std::vector<std::string> scenes;
    std::vector<std::string> times;
    rx::CompositeDisposable subs;

    // Subscribes before any timer is started, so the two lists hold each signal from the first one
    // on.
    LockFixture() {
        auto bus = vexo::core::ProjectContext::Current().container->Resolve<di::SignalBus>();
        subs.Add(bus->GetStream<sig::ChangeSceneSignal>().Subscribe(
            [this](const sig::ChangeSceneSignal& s) { scenes.push_back(s.SceneName); }));
        subs.Add(bus->GetStream<sig::UpdateLockedTimeSignal>().Subscribe(
            [this](const sig::UpdateLockedTimeSignal& s) { times.push_back(s.TimeString); }));
        user->SetActiveLock(true);
    }
};

}  // namespace

TEST(LockModel, TimeTextShowsHoursMinutesSecondsWithoutDaysOrSign) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // 90000 seconds are 25 hours: the whole day is dropped and one hour remains. For -5 only the
    // sign is dropped.
    for (const Case c : {Case{0, "00:00:00"}, Case{58, "00:00:58"}, Case{3599, "00:59:59"},
                         Case{90000, "01:00:00"}, Case{-5, "00:00:05"}})
        EXPECT_EQ(LockModel::TimeText(c.seconds), c.text) << c.seconds;
}

TEST(LockModel, AOneMinuteUseCountLogsEachSecondThenLocks) {
    LockFixture f;
    LogCapture log;
    f.user->SetUseMinutes(1);
    f.user->SetLockMinutes(1);
    f.lock->StartUseTimer();
    // The extra hundredth makes sure that the tick at 60 seconds falls inside the wait.
    f.app.Run("wait 60.01");
    // One line a second from 00:01:00 down to 00:00:01 makes 60 lines. The lock comes on the tick
    // after the last of them, which is why nothing is locked yet.
    EXPECT_EQ(log.Count("APP使用時間: "), 60);
    EXPECT_EQ(log.IndexOf("APP使用時間: 00:01:00"), 0);
    EXPECT_TRUE(log.Contains("APP使用時間: 00:00:01"));
    EXPECT_TRUE(f.scenes.empty());
    EXPECT_FALSE(f.user->IsLocked());
    f.app.Run("wait 1");
    EXPECT_EQ(f.scenes, (std::vector<std::string>{"Locked"}));
    EXPECT_TRUE(f.user->IsLocked());
    // The distance between the two stored times is the lock's length, here one minute.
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
    // The first tick comes about a second into the 60-second lock and finds slightly less than 59
    // seconds left, which is cut down to 58.
    EXPECT_EQ(f.times.front(), "00:00:58") << "whole seconds left, truncated";
    f.app.Run("wait 59");
    EXPECT_EQ(f.scenes, (std::vector<std::string>{"Locked", "Home"}));
    EXPECT_FALSE(f.user->IsLocked());
    // The extremes stand for "no lock": the unlock time goes to the earliest value and the locked
    // time to the latest.
    EXPECT_EQ(f.user->UnlockTime(), base::DateTime::MinValue);
    EXPECT_EQ(f.user->LockedTime(), base::DateTime::MaxValue);
    // Without this, the lines of the first use count would satisfy the check below.
    log.Clear();
    f.app.Run("wait 1.01");
    EXPECT_TRUE(log.Contains("APP使用時間: 00:01:00")) << "the use count starts again from full";
}

TEST(LockModel, AClockJumpPastTheUnlockTimeUnlocksAtTheNextTick) {
    LockFixture f;
    f.user->SetLockMinutes(10);
    f.user->SetLockedTime(base::DateTime::Now());
    // Lock() is called directly here, so the test stores the times and the flag that the end of a
    // use count would have set.
    f.user->SetUnlockTime(base::DateTime::Now().AddMinutes(10));
    f.user->SetIsLocked(true);
    f.lock->Lock();
    f.app.Run("wait 1.01");
    ASSERT_EQ(f.times.size(), 1u);
    // The lock lasts 600 seconds. At the next tick about 702 have passed, so the remainder is -102
    // seconds, shown as 00:01:42.
    f.app.Run("clock advance 700");
    f.app.Run("wait 1");
    EXPECT_EQ(f.times.size(), 2u) << "one more time signal";
    EXPECT_EQ(f.times.back(), "00:01:42") << "the overshoot, without a sign";
    EXPECT_EQ(f.scenes.back(), "Home");
    EXPECT_FALSE(f.user->IsLocked());
}

TEST(LockModel, ALockWhoseTimeHasPassedUnlocksOneSecondLaterWithoutATimeSignal) {
    LockFixture f;
    f.user->SetUnlockTime(base::DateTime::Now().AddSeconds(-30));
    f.user->SetIsLocked(true);
    f.lock->Lock();
    // The two waits enclose the one-second mark, at 0.9 and 1.1 seconds: still locked at the
    // first, back home at the second.
    f.app.Run("wait 0.9");
    EXPECT_EQ(f.scenes, (std::vector<std::string>{"Locked"}));
    f.app.Run("wait 0.2");
    EXPECT_EQ(f.scenes, (std::vector<std::string>{"Locked", "Home"}));
    // The time is already over at the first tick, so there is nothing left to announce.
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
    // The count would have ended about 61 seconds after its start. By now 90 have passed, so no
    // scene change means that it was really stopped.
    f.app.Run("wait 60");
    EXPECT_TRUE(f.scenes.empty());
    EXPECT_FALSE(f.user->ActiveLock());
    EXPECT_EQ(f.user->UnlockTime(), unlock);
}

TEST(LockModel, ClearingThePreferencesLeavesARunningUseCountRunning) {
    LockFixture f;
    f.user->SetUseMinutes(1);
    f.lock->StartUseTimer();
    // The minute was set before the start, so the running count must still reach its lock after
    // the preferences are gone.
    f.user->Clear();
    f.app.Run("wait 61.1");
    EXPECT_EQ(f.scenes, (std::vector<std::string>{"Locked"}));
}
