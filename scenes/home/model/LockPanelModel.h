#pragma once

#include <memory>
#include <string>

#include "rx/ReactiveProperty.h"

namespace di {
class SignalBus;
}

namespace vexo::project::model {
class LockModel;
class UserModel;
}  // namespace vexo::project::model

namespace vexo::scene::home::model {

// The child-lock panels' state and checks. Seeded from the stored preferences when the home
// scene starts; the checks compare with the values held here. A successful first or changed
// password is stored at once; saving the settings stores them and starts or stops the lock
// timers. A stored lock password that cannot be opened (its key is damaged) matches no entry.
class LockPanelModel {
public:
    static constexpr int MinPasswordLength = 4;

    enum class FirstMessage { None = 0, NoMatch = 1, TooShort = 2 };
    enum class InputMessage { None = 0, TooShort = 1, Wrong = 2 };
    enum class ModifyMessage { None = 0, NoMatch = 1, TooShort = 2, Equal = 3, Wrong = 4 };
    enum class ForgetMessage { None = 0, Wrong = 1 };

    LockPanelModel(std::shared_ptr<di::SignalBus> signal,
                   std::shared_ptr<project::model::UserModel> userModel,
                   std::shared_ptr<project::model::LockModel> lockModel);

    rx::ReactiveProperty<std::string> Account;
    rx::ReactiveProperty<std::string> Password;
    rx::ReactiveProperty<bool> Active;
    rx::ReactiveProperty<int> UseMinutes;
    rx::ReactiveProperty<int> LockMinutes;

    FirstMessage CheckFirstPassword(const std::string& newPassword, const std::string& againPassword);
    InputMessage CheckInputPassword(const std::string& password) const;
    ModifyMessage CheckModifyPassword(const std::string& oldPassword, const std::string& newPassword,
                                      const std::string& againPassword);
    // The forgotten lock password is shown to whoever knows the account's password (the account
    // name is on screen in the details, so it proves nothing). Compared with the stored account
    // password; an empty entry is always wrong.
    ForgetMessage CheckForgetPassword(const std::string& accountPassword) const;
    void SetLock(bool active, int useMinutes, int lockMinutes);

private:
    // A lock password is stored, but it cannot be opened.
    bool _passwordUnreadable;
    std::shared_ptr<di::SignalBus> _signal;
    std::shared_ptr<project::model::UserModel> _userModel;
    std::shared_ptr<project::model::LockModel> _lockModel;
};

const char* ToString(LockPanelModel::FirstMessage message);
const char* ToString(LockPanelModel::InputMessage message);
const char* ToString(LockPanelModel::ModifyMessage message);
const char* ToString(LockPanelModel::ForgetMessage message);

}  // namespace vexo::scene::home::model
