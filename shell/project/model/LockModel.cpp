#include "shell/project/model/LockModel.h"

#include "base/DateTime.h"
#include "base/Log.h"
#include "base/TimeSpan.h"
#include "rx/Timers.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/signal/ProjectSignals.h"

namespace vexo::project::model {

using signal::ChangeSceneSignal;
using signal::UpdateLockedTimeSignal;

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
    return base::TimeSpan::FromTicks(seconds * base::TimeSpan::TicksPerSecond).ToString("hh\\:mm\\:ss");
}

long long LockModel::SecondsUntilUnlock() const {
    return static_cast<long long>((User().UnlockTime() - base::DateTime::Now()).TotalSeconds());
}

void LockModel::StartUseTimer() {
    _disposables.Clear();
    const int seconds = User().UseMinutes() * 60;
    _disposables.Add(rx::Countdown(seconds).Subscribe(
        [](int remaining) { base::Log::Info("APP使用時間: " + TimeText(remaining)); }, nullptr,
        [this] {
            User().SetLockedTime(base::DateTime::Now());
            User().SetUnlockTime(User().LockedTime().AddMinutes(User().LockMinutes()));
            User().SetIsLocked(true);
            Lock();
        }));
}

void LockModel::Lock() {
    _disposables.Clear();
    _signalBus->Fire(ChangeSceneSignal{"Locked"});
    const long long seconds = SecondsUntilUnlock();
    const int count = seconds > 0x7fffffff ? 0x7fffffff : static_cast<int>(seconds);
    _disposables.Add(rx::Countdown(count).Subscribe(
        [this](int) {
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
