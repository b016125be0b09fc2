/*
 * Maps the user's state onto the stored preferences, with defaults for what is absent or
 * unreadable. Plain values go straight through Prefs(), while the two passwords pass through
 * GetSecret and SetSecret, which seal and open them. A password that could not be sealed lives in
 * _unsealed, which is consulted before the store. LockModel supplies the default minutes and
 * ProjectModel the default book name and product number.
 */
#include "shell/project/model/UserModel.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "l10n/LocalizationManager.h"
#include "shell/project/model/LockModel.h"
#include "shell/project/model/ProjectModel.h"

namespace vexo::project::model {
namespace {
const char* BoolText(bool b) {
    return b ? "True" : "False";
}
}  // namespace

UserModel::UserModel(std::shared_ptr<ProjectModel> projectModel, std::shared_ptr<LockModel> lockModel)
    : _projectModel(std::move(projectModel)),
      _lockModel(std::move(lockModel)),
      _secrets(service::SecretStore::KeyFileIn(engine::Application::Current().PersistentDataPath())) {
    // Only an empty store takes the current language; a language stored earlier is kept. The
    // product number below is overwritten from the settings at every start.
    if (DefaultLanguage().empty())
        SetDefaultLanguage(l10n::LocalizationManager::Instance().CurrentLanguageCode());
    SetProductNumber(_projectModel->GetSettings().productNumber);
    // Passwords an earlier install stored in clear are sealed now.
    for (const char* key : {UserPasswordKey, LockPasswordKey}) {
        const std::string stored = Prefs().GetString(key);
        // Skips what is absent, empty or already sealed, so a later start does not seal a value
        // twice.
        if (!Prefs().HasKey(key) || stored.empty() || service::SecretStore::IsSealed(stored)) continue;
        if (auto sealed = _secrets.Seal(stored))
            Prefs().SetString(key, *sealed);
        else
            base::Log::Error(fmt::format("UserModel: {} stays stored as it is: it cannot be sealed, as {}",
                                         key, _secrets.Problem()));
    }
}

engine::PlayerPrefs& UserModel::Prefs() const {
    return engine::PlayerPrefs::Current();
}

// The same two keys are listed in the constructor's loop; a further secret has to be added in both
// places.
bool UserModel::IsSecretKey(const std::string& key) {
    return key == UserPasswordKey || key == LockPasswordKey;
}

bool UserModel::HasSecret(const char* key) const {
    // The in-memory value comes first: when sealing fails, the store still holds the previous
    // password.
    if (auto it = _unsealed.find(key); it != _unsealed.end()) return !it->second.empty();
    return !Prefs().GetString(key).empty();
}

std::string UserModel::GetSecret(const char* key) const {
    if (auto it = _unsealed.find(key); it != _unsealed.end()) return it->second;
    const std::string stored = Prefs().GetString(key);
    // An unsealed value is returned as it stands, which covers a password the constructor could
    // not seal.
    if (stored.empty() || !service::SecretStore::IsSealed(stored)) return stored;
    if (auto clear = _secrets.Open(stored)) return *clear;
    base::Log::Warning(fmt::format("UserModel: the stored {} cannot be opened and reads as empty", key));
    return "";
}

void UserModel::SetSecret(const char* key, const std::string& clear) {
    // An older in-memory value must go first, or it would go on hiding the one stored below.
    _unsealed.erase(key);
    // Empty is stored unsealed because HasSecret tells a missing password by its empty stored
    // text.
    if (clear.empty()) {
        Prefs().SetString(key, "");
        return;
    }
    if (auto sealed = _secrets.Seal(clear)) {
        Prefs().SetString(key, *sealed);
        return;
    }
    _unsealed[key] = clear;
    base::Log::Error(fmt::format(
        "UserModel: the new {} is kept for this run only and the stored one stays as it was: it cannot be "
        "sealed, as {}",
        key, _secrets.Problem()));
}

// A missing key reads as false, and any stored number other than 0 as true.
bool UserModel::GetBool(const char* key) const {
    return Prefs().HasKey(key) && Prefs().GetInt(key, 0) != 0;
}

// Missing text and text that does not parse both give the fallback, so a damaged time never raises
// an error here.
base::DateTime UserModel::GetTime(const char* key, base::DateTime fallback) const {
    const std::string text = Prefs().GetString(key);
    if (text.empty()) return fallback;
    return base::DateTime::ParseRoundTrip(text).value_or(fallback);
}

std::string UserModel::DefaultLanguage() const {
    return Prefs().GetString(DefaultLanguageKey);
}
void UserModel::SetDefaultLanguage(const std::string& v) {
    Prefs().SetString(DefaultLanguageKey, v);
}
std::string UserModel::ProductNumber() const {
    return Prefs().GetString(ProductNumberKey);
}
void UserModel::SetProductNumber(const std::string& v) {
    Prefs().SetString(ProductNumberKey, v);
}
std::string UserModel::UserAccount() const {
    return Prefs().GetString(UserAccountKey);
}
void UserModel::SetUserAccount(const std::string& v) {
    Prefs().SetString(UserAccountKey, v);
}
std::string UserModel::UserPassword() const {
    return GetSecret(UserPasswordKey);
}
void UserModel::SetUserPassword(const std::string& v) {
    SetSecret(UserPasswordKey, v);
}
std::string UserModel::LockPassword() const {
    return GetSecret(LockPasswordKey);
}
void UserModel::SetLockPassword(const std::string& v) {
    SetSecret(LockPasswordKey, v);
}
bool UserModel::ActiveLock() const {
    return GetBool(ActiveLockKey);
}
void UserModel::SetActiveLock(bool v) {
    Prefs().SetInt(ActiveLockKey, v ? 1 : 0);
}
bool UserModel::IsLocked() const {
    return GetBool(IsLockedKey);
}
void UserModel::SetIsLocked(bool v) {
    Prefs().SetInt(IsLockedKey, v ? 1 : 0);
}
int UserModel::UseMinutes() const {
    return Prefs().GetInt(UseMinutesKey, _lockModel->DefaultUseMinutes());
}
void UserModel::SetUseMinutes(int v) {
    Prefs().SetInt(UseMinutesKey, v);
}
int UserModel::LockMinutes() const {
    // A negative period (a damaged store) would end as it began, again and again.
    const int stored = Prefs().GetInt(LockMinutesKey, _lockModel->DefaultLockMinutes());
    // A stored -5 with a default of 30 gives 30, while a stored 0 is kept as 0.
    return stored < 0 ? _lockModel->DefaultLockMinutes() : stored;
}
void UserModel::SetLockMinutes(int v) {
    Prefs().SetInt(LockMinutesKey, v);
}
// With no readable time the unlock lies at the end of the calendar, so LockModel::CheckLocked
// reports the lock as still running.
base::DateTime UserModel::UnlockTime() const {
    return GetTime(UnlockTimeKey, base::DateTime::MaxValue);
}
void UserModel::SetUnlockTime(base::DateTime v) {
    // "o" is the round-trip format that GetTime parses back; a shorter format would lose the
    // fractions of a second.
    Prefs().SetString(UnlockTimeKey, v.ToString("o"));
}
base::DateTime UserModel::LockedTime() const {
    return GetTime(LockedTimeKey, base::DateTime::MaxValue);
}
void UserModel::SetLockedTime(base::DateTime v) {
    Prefs().SetString(LockedTimeKey, v.ToString("o"));
}

std::string UserModel::BookName() const {
    // Tests for the key and not for empty text, so a book name deliberately stored as empty stays
    // empty.
    return Prefs().HasKey(BookNameKey) ? Prefs().GetString(BookNameKey) : _projectModel->DefaultBookName();
}
void UserModel::SetBookName(const std::string& v) {
    Prefs().SetString(BookNameKey, v);
}

void UserModel::Clear() {
    SetUserAccount("");
    SetUserPassword("");
    // This stores the default as a value of its own, so BookName() returns this text from then on,
    // even if a later run has another default.
    SetBookName(_projectModel->DefaultBookName());
    base::Log::Info(ToString());
}

// Clear writes this text to the log; neither password is part of it.
std::string UserModel::ToString() const {
    return "DefaultLanguage: " + DefaultLanguage() + "\nUserAccount: " + UserAccount() + "\n" +
           fmt::format("ActiveLock: {0}\n", BoolText(ActiveLock())) +
           fmt::format("IsLocked: {0}\n", BoolText(IsLocked())) +
           fmt::format("UseMinutes: {0}\n", UseMinutes()) + fmt::format("LockMinutes: {0}\n", LockMinutes()) +
           fmt::format("UnlockTime: {0}\n", UnlockTime().ToString()) +
           fmt::format("LockedTime: {0}\n", LockedTime().ToString()) + "BookName: " + BookName() + "\n";
}

}  // namespace vexo::project::model
