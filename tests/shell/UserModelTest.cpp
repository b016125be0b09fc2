/*
 * Checks what UserModel reads, stores and resets while the whole app runs in-process in an
 * AppHarness. Values set through the model end up in PlayerPrefs, so tests can read the stored
 * form there, or write raw entries past the setters to see how the model reads them. The harness
 * comes first in each test, because User and Prefs both ask for whatever is current. The console's
 * restart command shows what survives into the next start, and the tests fetch the model again
 * after it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "base/DateTime.h"
#include "base/Files.h"
#include "engine/PlayerPrefs.h"
#include "l10n/LocalizationManager.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/LockModel.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/service/SecretStore.h"
#include "support/AppHarness.h"
#include "support/LogCapture.h"

using testing_support::AppHarness;
using testing_support::LogCapture;
using vexo::project::model::UserModel;

namespace {
// Resolves from the current container on each call, so a pointer kept from before a restart should
// be replaced by a new call.
std::shared_ptr<UserModel> User() {
    return vexo::core::ProjectContext::Current().container->Resolve<UserModel>();
}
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
    // MaxValue stands for a time that was not set, for unlocking as well as for locking.
    EXPECT_EQ(user->UnlockTime(), base::DateTime::MaxValue);
    EXPECT_EQ(user->LockedTime(), base::DateTime::MaxValue);
    EXPECT_FALSE(user->HasLogin());
    EXPECT_FALSE(user->HasLock());
    EXPECT_EQ(user->BookName(), l10n::LocalizationManager::Instance().GetTermTranslation("app/name"));
}

TEST(UserModel, TheDefaultLanguageIsKeptAfterTheLanguageChanges) {
    AppHarness app;
    const std::string first = User()->DefaultLanguage();
    // Picks a language that differs from the first one whatever that is: zh-CN switches to zh-TW,
    // and anything else to zh-CN. Otherwise the test could pass without a change.
    const std::string other = first == "zh-CN" ? "zh-TW" : "zh-CN";
    l10n::LocalizationManager::Instance().SetCurrentLanguageCode(other);
    app.Run("restart");
    EXPECT_EQ(l10n::LocalizationManager::Instance().CurrentLanguageCode(), other);
    EXPECT_EQ(User()->DefaultLanguage(), first);
}

TEST(UserModel, StoredValuesOfOtherWritersReadByTheRules) {
    struct Case {
        const char* what;
        std::function<void()> store;
        std::function<void(UserModel&)> check;
    };
    // The rules in short: any non-zero number tested is true, a date that is empty or unreadable
    // counts as not set, and a sealed password that cannot be opened reads as empty. An empty book
    // name stays empty; the translated app name replaces a missing one only.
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each case brings a fresh data folder, so a stored value does not reach
        // the next case. It must exist before store runs, which writes to the current prefs.
        AppHarness app;
        c.store();
        c.check(*User());
    }
}

TEST(UserModel, ALocalUnlockTimeReadsBackEqual) {
    AppHarness app;
    auto user = User();
    // The clock is read once and reused, since a second reading would differ. Equality asks the
    // stored text to keep any fraction of a second, which the form printed by ToString leaves out.
    const auto now = base::DateTime::Now();
    user->SetUnlockTime(now.AddMinutes(10));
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
    // Each stored entry is searched for parts of both passwords, so one ending up under the
    // other's key would show as well.
    for (const char* key : {UserModel::UserPasswordKey, UserModel::LockPasswordKey}) {
        const auto stored = Prefs().GetString(key);
        EXPECT_TRUE(vexo::project::service::SecretStore::IsSealed(stored)) << key;
        EXPECT_EQ(stored.find("s3cret"), std::string::npos);
        EXPECT_EQ(stored.find("1234"), std::string::npos);
    }
    const auto file = base::Files::ReadAllText(app.DataPath() / "prefs.json").value_or("");
    EXPECT_EQ(file.find("s3cret-pass"), std::string::npos);
    // The key lives in a file of its own, readable only by the user.
    struct stat st {};
    ASSERT_EQ(::stat(vexo::project::service::SecretStore::KeyFileIn(app.DataPath()).c_str(), &st), 0);
    // The mask drops the file type bits from the mode and leaves the permissions: 0600 is read and
    // write for the owner and nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The restart makes the app start again from its data folder, so the passwords can come back
    // only if the stored key still opens them.
    app.Run("restart");
    EXPECT_EQ(User()->UserPassword(), "s3cret-pass");
    EXPECT_EQ(User()->LockPassword(), "1234");
    user = User();
    user->SetUserPassword("");
    EXPECT_EQ(Prefs().GetString(UserModel::UserPasswordKey), "")
        << "the empty password is stored as the empty string";
}

TEST(UserModel, AClearPasswordFromAnEarlierInstallIsReadAndSealedAtTheNextStart) {
    AppHarness app;
    // Written straight to the prefs, past the setter that would seal it. The model must read the
    // clear text at once, and after the restart return the same password from a sealed entry.
    Prefs().SetString(UserModel::UserPasswordKey, "old-clear");
    EXPECT_EQ(User()->UserPassword(), "old-clear");
    app.Run("restart");
    EXPECT_TRUE(vexo::project::service::SecretStore::IsSealed(Prefs().GetString(UserModel::UserPasswordKey)));
    EXPECT_EQ(User()->UserPassword(), "old-clear");
}

TEST(UserModel, ClearResetsTheUsersDataButKeepsLanguageAndProductAndLogsNoPassword) {
    AppHarness app;
    auto user = User();
    const auto language = user->DefaultLanguage();
    user->SetUserAccount("kid");
    user->SetUserPassword("hunter2-pw");
    user->SetLockPassword("9876");
    user->SetActiveLock(true);
    user->SetIsLocked(true);
    // Both numbers differ from the default of 30, so a Clear that skipped one of them would be
    // noticed.
    user->SetUseMinutes(5);
    user->SetLockMinutes(7);
    user->SetBookName("My Book");
    // Capturing starts after the setters, so the lines checked below come from Clear and what
    // follows it.
    LogCapture log;
    user->Clear();
    EXPECT_EQ(user->UserAccount(), "");
    EXPECT_FALSE(user->HasLogin());
    EXPECT_FALSE(user->HasLock());
    EXPECT_FALSE(user->ActiveLock());
    EXPECT_FALSE(user->IsLocked());
    EXPECT_EQ(user->UseMinutes(), 30);
    EXPECT_EQ(user->LockMinutes(), 30);
    // The two times reset differently: the unlock time goes to MinValue, not to the MaxValue a
    // fresh install reads, while the locked time goes back to MaxValue.
    EXPECT_EQ(user->UnlockTime(), base::DateTime::MinValue);
    EXPECT_EQ(user->LockedTime(), base::DateTime::MaxValue);
    EXPECT_EQ(user->BookName(), l10n::LocalizationManager::Instance().GetTermTranslation("app/name"));
    EXPECT_EQ(user->DefaultLanguage(), language);
    EXPECT_EQ(user->ProductNumber(), "QL508");
    EXPECT_TRUE(log.Contains("DefaultLanguage: " + language));
    EXPECT_TRUE(log.Contains("LockedTime: 12/31/9999 23:59:59"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("hunter2"), std::string::npos);
        EXPECT_EQ(line.find("9876"), std::string::npos);
    }
}

TEST(UserModel, ToStringListsTheStoredStateInItsFixedForm) {
    AppHarness app;
    auto user = User();
    user->SetUserAccount("kid");
    user->SetActiveLock(true);
    // Day and month differ so that their order shows: 2 January 2027 must print as 01/02/2027,
    // month first. The expected text has no line for the passwords or the product number.
    user->SetUnlockTime(base::DateTime(2027, 1, 2, 3, 4, 5, base::DateTimeKind::Local));
    const std::string expected =
        "DefaultLanguage: " + user->DefaultLanguage() +
        "\nUserAccount: kid\nActiveLock: True\nIsLocked: False\nUseMinutes: 30\n"
        "LockMinutes: 30\nUnlockTime: 01/02/2027 03:04:05\nLockedTime: 12/31/9999 23:59:59\n"
        "BookName: " +
        user->BookName() + "\n";
    EXPECT_EQ(user->ToString(), expected);
}
