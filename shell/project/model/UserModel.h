#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/DateTime.h"
#include "shell/project/service/SecretStore.h"

namespace engine {
class PlayerPrefs;
}

namespace vexo::project::model {

class ProjectModel;
class LockModel;

// The user's stored state: twelve values in the stored preferences, each read and written
// directly on every access. The two passwords are stored sealed with the device's key for the
// app; a password an earlier install stored in clear is read as it is and sealed at start.
// When the key can be neither read nor made, nothing is written in clear: a stored password
// stays as it was stored, a new one is kept in memory for this run only, and an error line
// says so.
class UserModel {
public:
    static constexpr const char* DefaultLanguageKey = "DefaultLanguageKey";
    static constexpr const char* ProductNumberKey = "ProductNumberKey";
    static constexpr const char* UserAccountKey = "UserAccountKey";
    static constexpr const char* UserPasswordKey = "UserPasswordKey";
    static constexpr const char* LockPasswordKey = "LockPasswordKey";
    static constexpr const char* ActiveLockKey = "ActiveLockKey";
    static constexpr const char* IsLockedKey = "IsLockedKey";
    static constexpr const char* UseMinutesKey = "UseMinutesKey";
    static constexpr const char* LockMinutesKey = "LockMinutesKey";
    static constexpr const char* UnlockTimeKey = "UnlockTimeKey";
    static constexpr const char* LockedTimeKey = "LockedTimeKey";
    static constexpr const char* BookNameKey = "BookNameKey";

    UserModel(std::shared_ptr<ProjectModel> projectModel, std::shared_ptr<LockModel> lockModel);

    std::string DefaultLanguage() const;
    std::string ProductNumber() const;
    std::string UserAccount() const;
    void SetUserAccount(const std::string& v);
    std::string UserPassword() const;
    void SetUserPassword(const std::string& v);
    std::string LockPassword() const;
    void SetLockPassword(const std::string& v);
    bool ActiveLock() const;
    void SetActiveLock(bool v);
    bool IsLocked() const;
    void SetIsLocked(bool v);
    int UseMinutes() const;
    void SetUseMinutes(int v);
    int LockMinutes() const;
    void SetLockMinutes(int v);
    base::DateTime UnlockTime() const;
    void SetUnlockTime(base::DateTime v);
    base::DateTime LockedTime() const;
    void SetLockedTime(base::DateTime v);
    std::string BookName() const;
    void SetBookName(const std::string& v);

    bool HasLogin() const { return !UserAccount().empty() && !UserPassword().empty(); }
    // Whether a lock password is set: also when its sealed value cannot be opened (its key is
    // damaged or gone), so that no one can set a new one in its place. LockPassword() then reads
    // as empty, and no entry matches it.
    bool HasLock() const { return HasSecret(LockPasswordKey); }
    bool LockPasswordUnreadable() const { return HasLock() && LockPassword().empty(); }

    // Logs the account out on this device: empties the account and its password and sets the
    // book name back to the default, then logs the stored state. The child lock belongs to the
    // device, not to the account: its switch, password, minutes and times stay, and so do the
    // default language and the product number.
    void Clear();
    std::string ToString() const;

    // Whether a stored key holds a secret (masked by the console).
    static bool IsSecretKey(const std::string& key);

private:
    void SetDefaultLanguage(const std::string& v);
    void SetProductNumber(const std::string& v);
    bool HasSecret(const char* key) const;
    std::string GetSecret(const char* key) const;
    void SetSecret(const char* key, const std::string& clear);
    bool GetBool(const char* key) const;
    base::DateTime GetTime(const char* key, base::DateTime fallback) const;
    engine::PlayerPrefs& Prefs() const;

    std::shared_ptr<ProjectModel> _projectModel;
    std::shared_ptr<LockModel> _lockModel;
    mutable service::SecretStore _secrets;
    // Passwords set in this run that could not be sealed, by key.
    std::map<std::string, std::string> _unsealed;
};

}  // namespace vexo::project::model
