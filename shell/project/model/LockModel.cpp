#include "shell/project/model/LockModel.h"

#include <algorithm>
#include <cstdint>

#include "base/DateTime.h"
#include "base/Log.h"
#include "base/TimeSpan.h"
#include "rx-engine/Timers.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/signal/ProjectSignals.h"

namespace vexo::project::model {

using signal::ChangeSceneSignal;
using signal::UpdateLockedTimeSignal;

namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

// `minutes` after `time`, stopping at the smallest and largest date-time.
base::DateTime AddMinutesWithinCalendar(base::DateTime time, int minutes) {
    // Any int of minutes in ticks (under 1.3e18) added to any date-time (under 3.2e18) stays
    // within 64 bits.
    const std::int64_t ticks = time.Ticks() + std::int64_t{minutes} * base::TimeSpan::TicksPerMinute;
    return base::DateTime(std::clamp(ticks, base::DateTime::MinTicks, base::DateTime::MaxTicks), time.Kind());
}

}  // namespace

LockModel::LockModel(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Settings> settings,
                     UserModelResolver userModel)
    : _signalBus(std::move(signalBus)),
      _settings(std::move(settings)),
      _resolveUserModel(std::move(userModel)) {}

UserModel& LockModel::User() const {
    auto user = _userModel.lock();
    if (!user) {
        user = _resolveUserModel();
        _userModel = user;
    }
    return *user;
}

bool LockModel::ActiveLock() const {
    return User().ActiveLock();
}
bool LockModel::IsLocked() const {
    return User().IsLocked();
}

std::string LockModel::TimeText(long long seconds) {
    // Whole days are not shown, so only the seconds within the last day are made a span: a span
    // of just any count of seconds could overflow its ticks.
    return base::TimeSpan::FromTicks(seconds % SecondsPerDay * base::TimeSpan::TicksPerSecond)
        .ToString("hh\\:mm\\:ss");
}

std::int64_t LockModel::SecondsUntilUnlock() const {
    // Two date-times differ by less than the 64-bit range of ticks.
    return (User().UnlockTime() - base::DateTime::Now()).Ticks() / base::TimeSpan::TicksPerSecond;
}

void LockModel::StartUseTimer() {
    _disposables.Clear();
    const std::int64_t seconds = std::int64_t{User().UseMinutes()} * 60;
    _disposables.Add(rx::Countdown(seconds).Subscribe(
        [](std::int64_t remaining) { base::Log::Info("APP使用時間: " + TimeText(remaining)); }, nullptr,
        [this] {
            User().SetLockedTime(base::DateTime::Now());
            User().SetUnlockTime(AddMinutesWithinCalendar(User().LockedTime(), User().LockMinutes()));
            User().SetIsLocked(true);
            Lock();
        }));
}

void LockModel::Lock() {
    _disposables.Clear();
    _signalBus->Fire(ChangeSceneSignal{"Locked"});
    const auto countdown = rx::Countdown(SecondsUntilUnlock());
    _disposables.Add(countdown.Subscribe(
        [this](std::int64_t) {
            _signalBus->Fire(UpdateLockedTimeSignal{TimeText(SecondsUntilUnlock())});
            if (!CheckLocked()) Unlock();
        },
        nullptr, [this] { Unlock(); }));
}

void LockModel::Unlock() {
    _disposables.Clear();
    User().SetUnlockTime(base::DateTime::MinValue);
    User().SetLockedTime(base::DateTime::MaxValue);
    User().SetIsLocked(false);
    StartUseTimer();
    _signalBus->Fire(ChangeSceneSignal{"Home"});
}

bool LockModel::CheckLocked() const {
    return User().UnlockTime() > base::DateTime::Now();
}

void LockModel::DeactivateLock() {
    _disposables.Clear();
    User().SetActiveLock(false);
    User().SetLockedTime(base::DateTime::MaxValue);
    User().SetIsLocked(false);
}

}  // namespace vexo::project::model
