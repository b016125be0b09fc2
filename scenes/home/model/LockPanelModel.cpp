/*
 * Checks the passwords typed into the child-lock panels and stores the lock's settings. Each check
 * returns the first rule that fails, or None. Accepted values go both into this model's own
 * properties and into UserModel, so the two must be changed together. SetLock also starts or ends
 * the lock through LockModel.
 */
#include "scenes/home/model/LockPanelModel.h"

#include "shell/project/model/LockModel.h"
#include "shell/project/model/UserModel.h"

namespace vexo::scene::home::model {
namespace {

// Counted in characters, not bytes.
std::size_t Length(const std::string& text) {
    std::size_t n = 0;
    // Skips UTF-8 continuation bytes, whose top bits are 10: "é" is the two bytes C3 A9 and counts
    // once.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool TooShort(const std::string& password) {
    return Length(password) < static_cast<std::size_t>(LockPanelModel::MinPasswordLength);
}

}  // namespace

// Members are initialised in the order the class declares them. Those read from userModel must be
// declared ahead of _userModel, since the move leaves the parameter null.
LockPanelModel::LockPanelModel(std::shared_ptr<di::SignalBus> signal,
                               std::shared_ptr<project::model::UserModel> userModel,
                               std::shared_ptr<project::model::LockModel> lockModel)
    : Account(userModel->UserAccount()),
      Password(userModel->LockPassword()),
      Active(userModel->ActiveLock()),
      UseMinutes(userModel->UseMinutes()),
      LockMinutes(userModel->LockMinutes()),
      _passwordUnreadable(userModel->LockPasswordUnreadable()),
      _signal(std::move(signal)),
      _userModel(std::move(userModel)),
      _lockModel(std::move(lockModel)) {}

LockPanelModel::FirstMessage LockPanelModel::CheckFirstPassword(const std::string& newPassword,
                                                                const std::string& againPassword) {
    if (TooShort(newPassword)) return FirstMessage::TooShort;
    if (newPassword != againPassword) return FirstMessage::NoMatch;
    // Nothing is changed until both checks have passed. The account is read again because it may
    // differ from the one copied at construction.
    Account.SetValue(_userModel->UserAccount());
    Password.SetValue(newPassword);
    _userModel->SetLockPassword(newPassword);
    // The new password replaces the unreadable one, so the other checks can succeed again; no
    // other method here clears this flag.
    _passwordUnreadable = false;
    return FirstMessage::None;
}

LockPanelModel::InputMessage LockPanelModel::CheckInputPassword(const std::string& password) const {
    if (TooShort(password)) return InputMessage::TooShort;
    // An unreadable stored password matches no input, whatever Password holds.
    if (_passwordUnreadable || password != Password.Value()) return InputMessage::Wrong;
    return InputMessage::None;
}

LockPanelModel::ModifyMessage LockPanelModel::CheckModifyPassword(const std::string& oldPassword,
                                                                  const std::string& newPassword,
                                                                  const std::string& againPassword) {
    // The old password comes first, so the remaining messages appear only once it is right. With
    // an unreadable password this ends in Wrong each time, and CheckFirstPassword is the way to
    // set a new one.
    if (_passwordUnreadable || oldPassword != Password.Value()) return ModifyMessage::Wrong;
    if (oldPassword == newPassword) return ModifyMessage::Equal;
    if (TooShort(newPassword)) return ModifyMessage::TooShort;
    if (newPassword != againPassword) return ModifyMessage::NoMatch;
    Password.SetValue(newPassword);
    _userModel->SetLockPassword(newPassword);
    return ModifyMessage::None;
}

LockPanelModel::ForgetMessage LockPanelModel::CheckForgetPassword(const std::string& accountPassword) const {
    // Compares with the account's password, not the lock's. Empty input is refused even if the
    // stored password is empty too. Nothing is reset here; the caller acts on the result.
    if (accountPassword.empty() || accountPassword != _userModel->UserPassword()) return ForgetMessage::Wrong;
    return ForgetMessage::None;
}

// Stores the minutes even when the lock is switched off. All values are written before LockModel
// is called, so UserModel already holds the new minutes when the use timer starts.
void LockPanelModel::SetLock(bool active, int useMinutes, int lockMinutes) {
    Active.SetValue(active);
    _userModel->SetActiveLock(active);
    UseMinutes.SetValue(useMinutes);
    _userModel->SetUseMinutes(useMinutes);
    LockMinutes.SetValue(lockMinutes);
    _userModel->SetLockMinutes(lockMinutes);
    if (active)
        _lockModel->StartUseTimer();
    else
        _lockModel->DeactivateLock();
}

// In these overloads a value without its own case prints as "None", so a new message needs its own
// case.
const char* ToString(LockPanelModel::FirstMessage message) {
    switch (message) {
        case LockPanelModel::FirstMessage::NoMatch:
            return "NoMatch";
        case LockPanelModel::FirstMessage::TooShort:
            return "TooShort";
        default:
            return "None";
    }
}

const char* ToString(LockPanelModel::InputMessage message) {
    switch (message) {
        case LockPanelModel::InputMessage::TooShort:
            return "TooShort";
        case LockPanelModel::InputMessage::Wrong:
            return "Wrong";
        default:
            return "None";
    }
}

const char* ToString(LockPanelModel::ModifyMessage message) {
    switch (message) {
        case LockPanelModel::ModifyMessage::NoMatch:
            return "NoMatch";
        case LockPanelModel::ModifyMessage::TooShort:
            return "TooShort";
        case LockPanelModel::ModifyMessage::Equal:
            return "Equal";
        case LockPanelModel::ModifyMessage::Wrong:
            return "Wrong";
        default:
            return "None";
    }
}

const char* ToString(LockPanelModel::ForgetMessage message) {
    return message == LockPanelModel::ForgetMessage::Wrong ? "Wrong" : "None";
}

}  // namespace vexo::scene::home::model
