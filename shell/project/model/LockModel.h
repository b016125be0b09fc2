#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "di/SignalBus.h"
#include "rx/Disposable.h"
#include "shell/project/model/LockModelSettings.h"

namespace vexo::project::model {

class UserModel;

// The child lock: counts use time and the lock period down, and takes the lock and unlock
// decisions. What must survive a restart is kept in UserModel.
class LockModel {
public:
    using Settings = LockModelSettings;
    using UserModelResolver = std::function<std::shared_ptr<UserModel>()>;

    LockModel(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Settings> settings,
              UserModelResolver userModel);

    bool ActiveLock() const;
    bool IsLocked() const;
    int DefaultUseMinutes() const { return _settings->defaultUseMinutes; }
    int DefaultLockMinutes() const { return _settings->defaultLockMinutes; }

    void StartUseTimer();
    void Lock();
    void Unlock();
    bool CheckLocked() const;
    void DeactivateLock();

    // "hh:mm:ss" of any number of seconds: the hours part of the span, no sign.
    static std::string TimeText(long long seconds);

private:
    UserModel& User() const;
    // Whole seconds from now to the stored unlock time, truncated toward zero.
    std::int64_t SecondsUntilUnlock() const;

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Settings> _settings;
    UserModelResolver _resolveUserModel;
    // Held weakly: UserModel holds this model, and the project container owns both.
    mutable std::weak_ptr<UserModel> _userModel;
    rx::CompositeDisposable _disposables;
};

}  // namespace vexo::project::model
