/*
 * Checks how the user model keeps its settings, dates and passwords in the player preferences, and
 * what it does when those or the key that seals the passwords are damaged. Values are set through
 * the model or written straight into the preferences, the app is often restarted, and the result
 * is read back through both. The model is resolved again after each restart, since it belongs to
 * the project context of one run. Through all failures one rule holds: a password may be lost when
 * the run ends, but it is not written in clear, and a stored sealed value or key is not
 * overwritten.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Files.h"
#include "engine/PlayerPrefs.h"
#include "l10n/LocalizationManager.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/LockModel.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/service/SecretStore.h"
#include "support/AppHarness.h"
#include "support/FileConditions.h"
#include "support/LogCapture.h"

using testing_support::AppHarness;
using testing_support::LogCapture;
using vexo::project::model::UserModel;

namespace {
std::shared_ptr<UserModel> User() {
    return vexo::core::ProjectContext::Current().container->Resolve<UserModel>();
}
// Gives the tests the stored values themselves, past the defaults and the sealing that the model
// adds.
engine::PlayerPrefs& Prefs() {
    return engine::PlayerPrefs::Current();
}
}  // namespace

TEST(UserModel, AFreshInstallReadsTheDefaults) {
    AppHarness app;
    auto user = User();
    EXPECT_EQ(user->DefaultLanguage(), l10n::LocalizationManager::Instance().CurrentLanguageCode());
    EXPECT_EQ(user->ProductNumber(), "QL508");
    EXPECT_EQ(user->UseMinutes(), 30);
    EXPECT_EQ(user->LockMinutes(), 30);
    // An unset date reads as the latest possible one, not as an error or as zero.
    EXPECT_EQ(user->UnlockTime(), base::DateTime::MaxValue);
    EXPECT_EQ(user->LockedTime(), base::DateTime::MaxValue);
    EXPECT_FALSE(user->HasLogin());
    EXPECT_FALSE(user->HasLock());
    // Without a stored name the book takes the translated name of the app, so this default depends
    // on the language.
    EXPECT_EQ(user->BookName(), l10n::LocalizationManager::Instance().GetTermTranslation("app/name"));
}

TEST(UserModel, TheDefaultLanguageIsKeptAfterTheLanguageChanges) {
    AppHarness app;
    const std::string first = User()->DefaultLanguage();
    // Picks whichever of the two is not in use, so the language really changes wherever the test
    // is run.
    const std::string other = first == "zh-CN" ? "zh-TW" : "zh-CN";
    l10n::LocalizationManager::Instance().SetCurrentLanguageCode(other);
    app.Run("restart");
    EXPECT_EQ(l10n::LocalizationManager::Instance().CurrentLanguageCode(), other);
    // The first start fixes the default, so a restart in another language must not take the new
    // language over.
    EXPECT_EQ(User()->DefaultLanguage(), first);
}

TEST(UserModel, StoredValuesOfOtherWritersReadByTheRules) {
    struct Case {
        const char* what;
        std::function<void()> store;
        std::function<void(UserModel&)> check;
    };
    // The rules for stored values: an integer other than zero is true, a date that cannot be read
    // counts as unset, and negative lock minutes give the default of 30. Zero minutes and an empty
    // book name are valid and are kept as they are.
    const std::vector<Case> cases{
        {"bool stored as 2", [] { Prefs().SetInt(UserModel::ActiveLockKey, 2); },
         [](UserModel& u) { EXPECT_TRUE(u.ActiveLock()); }},
        {"bool stored as 0", [] { Prefs().SetInt(UserModel::IsLockedKey, 0); },
         [](UserModel& u) { EXPECT_FALSE(u.IsLocked()); }},
        {"empty date text", [] { Prefs().SetString(UserModel::UnlockTimeKey, ""); },
         [](UserModel& u) { EXPECT_EQ(u.UnlockTime(), base::DateTime::MaxValue); }},
        {"garbled date text", [] { Prefs().SetString(UserModel::LockedTimeKey, "yesterday-ish"); },
         [](UserModel& u) { EXPECT_EQ(u.LockedTime(), base::DateTime::MaxValue); }},
        {"empty book name", [] { Prefs().SetString(UserModel::BookNameKey, ""); },
         [](UserModel& u) { EXPECT_EQ(u.BookName(), ""); }},
        {"garbled sealed password", [] { Prefs().SetString(UserModel::UserPasswordKey, "sealed:v1:AAAA"); },
         [](UserModel& u) { EXPECT_EQ(u.UserPassword(), ""); }},
        // A lock period that ends before it begins would bounce between home and the locked scene.
        {"negative lock minutes", [] { Prefs().SetInt(UserModel::LockMinutesKey, -5); },
         [](UserModel& u) { EXPECT_EQ(u.LockMinutes(), 30); }},
        {"the most negative lock minutes",
         [] { Prefs().SetInt(UserModel::LockMinutesKey, std::numeric_limits<int>::min()); },
         [](UserModel& u) { EXPECT_EQ(u.LockMinutes(), 30); }},
        {"no lock minutes", [] { Prefs().SetInt(UserModel::LockMinutesKey, 0); },
         [](UserModel& u) { EXPECT_EQ(u.LockMinutes(), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new app for each case, so a value stored by one cannot influence the next.
        AppHarness app;
        c.store();
        c.check(*User());
    }
}

TEST(UserModel, ALocalUnlockTimeReadsBackEqual) {
    AppHarness app;
    auto user = User();
    const auto now = base::DateTime::Now();
    user->SetUnlockTime(now.AddMinutes(10));
    // The time goes through its stored text and back, so the text has to keep whatever fraction of
    // a second the current time carries.
    EXPECT_EQ(user->UnlockTime(), now.AddMinutes(10));
    EXPECT_EQ(user->UnlockTime().Kind(), base::DateTimeKind::Local);
}

TEST(UserModel, LoginNeedsBothAccountAndPassword) {
    AppHarness app;
    auto user = User();
    user->SetUserAccount("kid@example.com");
    EXPECT_FALSE(user->HasLogin());
    user->SetUserPassword("pw");
    EXPECT_TRUE(user->HasLogin());
}

TEST(UserModel, PasswordsAreStoredSealedNeverInClear) {
    AppHarness app;
    auto user = User();
    user->SetUserPassword("s3cret-pass");
    user->SetLockPassword("1234");
    // Both texts are looked for under both keys, so a password stored under the wrong key would be
    // noticed too.
    for (const char* key : {UserModel::UserPasswordKey, UserModel::LockPasswordKey}) {
        const auto stored = Prefs().GetString(key);
        EXPECT_TRUE(vexo::project::service::SecretStore::IsSealed(stored)) << key;
        EXPECT_EQ(stored.find("s3cret"), std::string::npos);
        EXPECT_EQ(stored.find("1234"), std::string::npos);
    }
    // The file on disk is read as well, since the check above sees only what the preferences hold
    // in memory.
    const auto file = base::Files::ReadAllText(app.DataPath() / "prefs.json").value_or("");
    EXPECT_EQ(file.find("s3cret-pass"), std::string::npos);
    // The key lives in a file of its own, readable only by the user.
    struct stat st {};
    ASSERT_EQ(::stat(vexo::project::service::SecretStore::KeyFileIn(app.DataPath()).c_str(), &st), 0);
    // The mask keeps the nine permission bits; 0600 is read and write for the owner and nothing
    // for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The new run has to load the key from its file, which shows that the stored values can be
    // opened from disk alone.
    app.Run("restart");
    EXPECT_EQ(User()->UserPassword(), "s3cret-pass");
    EXPECT_EQ(User()->LockPassword(), "1234");
    user = User();
    user->SetUserPassword("");
    // The empty password is not sealed, so its stored value does not look like a password that is
    // set.
    EXPECT_EQ(Prefs().GetString(UserModel::UserPasswordKey), "")
        << "the empty password is stored as the empty string";
}

TEST(UserModel, AClearPasswordFromAnEarlierInstallIsReadAndSealedAtTheNextStart) {
    AppHarness app;
    // Written past the model, because its own setter would seal the password.
    Prefs().SetString(UserModel::UserPasswordKey, "old-clear");
    // A value that is not sealed is returned as it stands, so the user stays logged in before the
    // restart converts it.
    EXPECT_EQ(User()->UserPassword(), "old-clear");
    app.Run("restart");
    EXPECT_TRUE(vexo::project::service::SecretStore::IsSealed(Prefs().GetString(UserModel::UserPasswordKey)));
    EXPECT_EQ(User()->UserPassword(), "old-clear");
}

TEST(UserModel, ClearLogsTheAccountOutAndLeavesTheChildLockAsItIs) {
    AppHarness app;
    auto user = User();
    const auto language = user->DefaultLanguage();
    // Fixed times, half an hour apart, so that the date in the log can be compared as text.
    const base::DateTime locked(2027, 1, 2, 3, 4, 5, base::DateTimeKind::Local);
    const base::DateTime unlock(2027, 1, 2, 3, 34, 5, base::DateTimeKind::Local);
    user->SetUserAccount("kid");
    user->SetUserPassword("hunter2-pw");
    user->SetLockPassword("9876");
    user->SetActiveLock(true);
    user->SetIsLocked(true);
    user->SetUseMinutes(5);
    user->SetLockMinutes(7);
    user->SetLockedTime(locked);
    user->SetUnlockTime(unlock);
    user->SetBookName("My Book");
    // Started after the setters, so the lines checked below come from Clear and the reads that
    // follow it.
    LogCapture log;
    user->Clear();
    // The account's values.
    EXPECT_EQ(user->UserAccount(), "");
    EXPECT_EQ(user->UserPassword(), "");
    EXPECT_FALSE(user->HasLogin());
    EXPECT_EQ(user->BookName(), l10n::LocalizationManager::Instance().GetTermTranslation("app/name"));
    // The device's: the child lock, the language and the product.
    EXPECT_EQ(user->LockPassword(), "9876");
    EXPECT_TRUE(user->ActiveLock());
    EXPECT_TRUE(user->IsLocked());
    EXPECT_EQ(user->UseMinutes(), 5);
    EXPECT_EQ(user->LockMinutes(), 7);
    EXPECT_EQ(user->LockedTime(), locked);
    EXPECT_EQ(user->UnlockTime(), unlock);
    EXPECT_EQ(user->DefaultLanguage(), language);
    EXPECT_EQ(user->ProductNumber(), "QL508");
    // The state is logged after the clearing: the account is already empty while the lock still
    // reads True.
    EXPECT_TRUE(log.Contains("DefaultLanguage: " + language + "\nUserAccount: \nActiveLock: True\n"));
    EXPECT_TRUE(log.Contains("LockedTime: 01/02/2027 03:04:05"));
    // Neither the password that was removed nor the lock password that was kept may show up in any
    // line.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("hunter2"), std::string::npos);
        EXPECT_EQ(line.find("9876"), std::string::npos);
    }
}

// A lock password whose sealed value is stored but cannot be opened is still a lock password:
// no one may set a new one in its place.
TEST(UserModel, AStoredLockPasswordThatCannotBeOpenedStillMeansALockIsSet) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // Gets the path of the key file; the last case ignores it and changes the stored text
        // instead.
        std::function<void(const fs::path& key)> damage;
    };
    const std::vector<Case> cases{
        {"another key in its place",
         [](const fs::path& k) { ASSERT_TRUE(base::Files::WriteAllBytesAtomic(k, base::Bytes(32, 7))); }},
        {"a key cut short",
         [](const fs::path& k) {
             ASSERT_TRUE(base::Files::WriteAllBytesAtomic(k, {1, 2, 3}));
         }},
        {"the key gone", [](const fs::path& k) { fs::remove(k); }},
        {"the sealed text damaged",
         [](const fs::path&) {
             std::string sealed = Prefs().GetString(UserModel::LockPasswordKey);
             // Writing A, or B where an A already stands, makes sure that the text really changes
             // while its length stays the same.
             sealed[sealed.size() - 3] = sealed[sealed.size() - 3] == 'A' ? 'B' : 'A';
             Prefs().SetString(UserModel::LockPasswordKey, sealed);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness app;
        // Sealing this password also creates the key file, which the damage below needs to find.
        User()->SetLockPassword("2468");
        c.damage(vexo::project::service::SecretStore::KeyFileIn(app.DataPath()));
        // Read after the damage, because one case changes this very value; the restart must then
        // leave it alone.
        const std::string stored = Prefs().GetString(UserModel::LockPasswordKey);
        app.Run("restart");
        // The password reads as empty, just as an unset one does, so callers have to ask HasLock
        // to learn whether there is a lock.
        EXPECT_EQ(User()->LockPassword(), "");
        EXPECT_TRUE(User()->HasLock());
        EXPECT_TRUE(User()->LockPasswordUnreadable());
        EXPECT_EQ(Prefs().GetString(UserModel::LockPasswordKey), stored) << "left as it was stored";
    }
    // Unset, or set to the empty password, there is none.
    AppHarness app;
    EXPECT_FALSE(User()->HasLock());
    User()->SetLockPassword("2468");
    EXPECT_TRUE(User()->HasLock());
    // This flag marks a stored password that cannot be opened, not just any lock, so it is false
    // for one that works.
    EXPECT_FALSE(User()->LockPasswordUnreadable());
    User()->SetLockPassword("");
    EXPECT_FALSE(User()->HasLock());
}

TEST(UserModel, ToStringListsTheStoredStateInItsFixedForm) {
    AppHarness app;
    auto user = User();
    user->SetUserAccount("kid");
    user->SetActiveLock(true);
    user->SetUnlockTime(base::DateTime(2027, 1, 2, 3, 4, 5, base::DateTimeKind::Local));
    // The passwords are absent from this text. Booleans read True or False, dates are month, day
    // and year, and the unset LockedTime shows as the last second of 9999.
    const std::string expected =
        "DefaultLanguage: " + user->DefaultLanguage() +
        "\nUserAccount: kid\nActiveLock: True\nIsLocked: False\nUseMinutes: 30\n"
        "LockMinutes: 30\nUnlockTime: 01/02/2027 03:04:05\nLockedTime: 12/31/9999 23:59:59\n"
        "BookName: " +
        user->BookName() + "\n";
    EXPECT_EQ(user->ToString(), expected);
}

namespace {

std::string StoredFile(const AppHarness& app) {
    // A missing file reads as empty text, so a search for a password in it simply finds nothing.
    return base::Files::ReadAllText(app.DataPath() / "prefs.json").value_or("");
}

void ExpectNoLineHolds(const LogCapture& log, const std::vector<std::string>& secrets) {
    for (const auto& line : log.Lines())
        for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace

TEST(UserModel, AKeystoreThatCannotBeWrittenLeavesPasswordsAsStoredAndTheAppGoesOn) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path& data)> make;
        // The largest size a file may grow to while the case runs; 0 stands for a full disk, since
        // no byte can then be written.
        rlim_t sizeLimit;
    };
    const std::vector<Case> cases{
        {"a file where the keystore belongs",
         [](const fs::path& d) {
             // A plain file under this name keeps the folder for the key from being made. Nothing
             // has been sealed yet, so the folder is not there already.
             ASSERT_TRUE(base::Files::WriteAllTextAtomic(d / "keystore", "not a folder"));
         },
         RLIM_INFINITY},
        {"a full disk", [](const fs::path&) {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness app;
        // An earlier install stored the account password in clear.
        Prefs().SetString(UserModel::UserPasswordKey, "old-clear");
        c.make(app.DataPath());
        const auto key = vexo::project::service::SecretStore::KeyFileIn(app.DataPath());
        LogCapture log;
        {
            // The limit lasts until the end of this block, so the restart after it can write
            // again.
            testing_support::FileSizeLimit limit(c.sizeLimit);
            ASSERT_NO_THROW(app.Run("restart"));
            EXPECT_EQ(Prefs().GetString(UserModel::UserPasswordKey), "old-clear")
                << "it stays as it was stored";
            EXPECT_EQ(User()->UserPassword(), "old-clear");
            // The restart tries to seal the old clear password, cannot make a key, and logs that
            // once.
            EXPECT_EQ(log.Count("Error: UserModel"), 1);

            // A new password while the key cannot be written: kept for this run, never written in clear.
            ASSERT_NO_THROW(User()->SetLockPassword("4711"));
            EXPECT_EQ(User()->LockPassword(), "4711");
            EXPECT_TRUE(User()->HasLock());
            // The new password is not stored at all, so the lock reported above exists only in
            // memory.
            EXPECT_FALSE(Prefs().HasKey(UserModel::LockPasswordKey));
            EXPECT_EQ(StoredFile(app).find("4711"), std::string::npos);
            // The second line comes from setting the lock password: each failed attempt to seal is
            // logged.
            EXPECT_EQ(log.Count("Error: UserModel"), 2);
            EXPECT_FALSE(fs::exists(key)) << "no empty or partial key is put in place";
        }
        ExpectNoLineHolds(log, {"old-clear", "4711"});
        // Memory is lost with this restart, so a password that never reached the preferences is
        // gone.
        app.Run("restart");
        EXPECT_EQ(User()->LockPassword(), "") << "only for the run it was set in";
    }
}

TEST(UserModel, AKeyFileThatExistsButCannotBeReadIsNeverReplaced) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path& key)> make;
        // Run at the end of the case, to show that what was put in the key's place is still there.
        std::function<void(const fs::path& key)> unchanged;
    };
    const std::vector<Case> cases{
        {"a folder in its place",
         [](const fs::path& k) {
             // The key file has to go first, because a folder cannot be made where a file already
             // stands.
             fs::remove(k);
             fs::create_directory(k);
         },
         [](const fs::path& k) { EXPECT_TRUE(fs::is_directory(k)); }},
        {"a link that leads nowhere readable",
         [](const fs::path& k) {
             fs::remove(k);
             // Opening a loop of links fails although the name exists. The check that follows uses
             // symlink_status, which looks at the link itself instead of following it.
             testing_support::MakeLinkLoop(k);
         },
         [](const fs::path& k) { EXPECT_TRUE(fs::is_symlink(fs::symlink_status(k))); }},
        {"a key cut short",
         [](const fs::path& k) {
             ASSERT_TRUE(base::Files::WriteAllBytesAtomic(k, {1, 2, 3}));
         },
         [](const fs::path& k) {
             EXPECT_EQ(base::Files::ReadAllBytes(k), (base::Bytes{1, 2, 3}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness app;
        // The first password creates the key that the case then replaces, and leaves a sealed
        // value that depends on it.
        User()->SetUserPassword("s3cret-pass");
        const auto sealed = Prefs().GetString(UserModel::UserPasswordKey);
        const auto key = vexo::project::service::SecretStore::KeyFileIn(app.DataPath());
        c.make(key);
        LogCapture log;
        ASSERT_NO_THROW(app.Run("restart"));
        EXPECT_EQ(User()->UserPassword(), "") << "it cannot be opened without its key";
        ASSERT_NO_THROW(User()->SetUserPassword("new-pass"));
        EXPECT_EQ(User()->UserPassword(), "new-pass") << "kept for this run";
        // Overwriting the sealed value would lose the old password for good, even if its key came
        // back later.
        EXPECT_EQ(Prefs().GetString(UserModel::UserPasswordKey), sealed) << "the sealed value stays";
        EXPECT_EQ(StoredFile(app).find("new-pass"), std::string::npos);
        // The restart and the new password together leave a single line in the log.
        EXPECT_EQ(log.Count("Error: UserModel"), 1);
        c.unchanged(key);
        ExpectNoLineHolds(log, {"s3cret-pass", "new-pass"});
    }
}

TEST(UserModel, AKeyFileWithoutReadPermissionIsNeverReplaced) {
    // The superuser can read the file whatever its permissions are, so the failure under test
    // would not occur.
    if (testing_support::RunningAsRoot()) GTEST_SKIP() << "permission bits do not stop the superuser";
    AppHarness app;
    User()->SetUserPassword("s3cret-pass");
    const auto key = vexo::project::service::SecretStore::KeyFileIn(app.DataPath());
    // Read while this is still permitted, to compare with the file at the end.
    const auto bytes = base::Files::ReadAllBytes(key);
    std::filesystem::permissions(key, std::filesystem::perms::none);
    app.Run("restart");
    User()->SetUserPassword("new-pass");
    EXPECT_EQ(User()->UserPassword(), "new-pass");
    // Read permission is given back for two reasons: the test compares the bytes, and the next
    // start has to open the stored password.
    std::filesystem::permissions(key, std::filesystem::perms::owner_read);
    EXPECT_EQ(base::Files::ReadAllBytes(key), bytes);
    app.Run("restart");
    // The new password was held in memory only, so the restart brings back the older one, which
    // was still stored in sealed form.
    EXPECT_EQ(User()->UserPassword(), "s3cret-pass") << "the key still opens what it sealed";
}

TEST(UserModel, TheAppStartsOnDefaultsWhenAFolderStandsWherePrefsJsonBelongs) {
    AppHarness app;
    // Setting a value writes prefs.json, so there is a real file for the folder to replace.
    User()->SetUserAccount("kid");
    const auto file = app.DataPath() / "prefs.json";
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    LogCapture log;
    ASSERT_NO_THROW(app.Run("restart"));
    ASSERT_NO_THROW(app.Run("wait 1"));
    EXPECT_EQ(log.Count("Error: PlayerPrefs"), 1);
    // The file with the account has been removed and the folder cannot be read as one, so the
    // model starts from defaults.
    EXPECT_EQ(User()->UserAccount(), "");
    User()->SetUserAccount("other");
    EXPECT_EQ(User()->UserAccount(), "other") << "kept in memory for the run";
    // The count has not moved since the restart, although the write just made could not reach the
    // disk either.
    EXPECT_EQ(log.Count("Error: PlayerPrefs"), 1) << "one line, not one a write";
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST(UserModel, AKeyWhoseMakingWasCutShortLeavesNothingAfterTheNextStart) {
    AppHarness app;
    const auto key = vexo::project::service::SecretStore::KeyFileIn(app.DataPath());
    // No password has been sealed in this run, so the keystore folder is made by hand to hold the
    // leftover.
    std::filesystem::create_directories(key.parent_path());
    // The id in the name belongs to a process that has ended, which marks the file as left over
    // and not as being written now.
    const auto stale =
        key.parent_path() / (".prefs.key." + std::to_string(testing_support::EndedProcessId()) + ".0.tmp");
    // It has the full length of a key, 32 bytes, so its size does not give it away as unfinished.
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(stale, base::Bytes(32, 7)));
    app.Run("restart");
    EXPECT_FALSE(std::filesystem::exists(stale));
    // Sealing a password creates the real key, whose own temporary file must be gone as well by
    // the time the folder is listed.
    User()->SetUserPassword("pw");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(key.parent_path()))
        names.push_back(entry.path().filename().string());
    // With a single name expected, the order in which the folder is listed does not matter.
    EXPECT_EQ(names, std::vector<std::string>{"prefs.key"});
    EXPECT_EQ(std::filesystem::file_size(key), 32u);
}
