/*
 * Drives the console's prefs command through a running app and checks what reaches the
 * preferences, their file on disk and the user model. A password key set by the console has to be
 * stored sealed, refused if sealing fails, and masked when printed, while an ordinary key keeps
 * its plain text. The tests look at the same value from several sides: the raw preference, the
 * text of the file, and the model that opens the sealed value again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/Files.h"
#include "engine/PlayerPrefs.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/service/SecretStore.h"
#include "support/AppHarness.h"

using testing_support::AppHarness;
using vexo::project::model::UserModel;
using vexo::project::service::SecretStore;

namespace {

// Resolved afresh at each call, so a check made after a restart reads the model of the context
// that is current then.
std::shared_ptr<UserModel> User() {
    return vexo::core::ProjectContext::Current().container->Resolve<UserModel>();
}

// A missing or unreadable file reads as empty text, so a check that some text is absent also
// passes when nothing was written.
std::string StoredFile(const AppHarness& app) {
    return base::Files::ReadAllText(app.DataPath() / "prefs.json").value_or("");
}

}  // namespace

TEST(ConsolePrefs, SetOfAPasswordSealsItAsTheAppDoes) {
    AppHarness app;
    app.Run("wait 1");
    app.Run("prefs set UserPasswordKey secret-one");
    app.Run("prefs set LockPasswordKey secret-two");
    app.Run("prefs set BookNameKey \"My Book\"");
    const std::string stored = StoredFile(app);
    // Both passwords begin with "secret-", so one search covers the two of them.
    EXPECT_EQ(stored.find("secret-"), std::string::npos) << stored;
    EXPECT_TRUE(SecretStore::IsSealed(app.Engine().Prefs().GetString(UserModel::UserPasswordKey)));
    EXPECT_TRUE(SecretStore::IsSealed(app.Engine().Prefs().GetString(UserModel::LockPasswordKey)));
    EXPECT_NE(stored.find("My Book"), std::string::npos) << "other keys are stored as they are";
    EXPECT_EQ(User()->UserPassword(), "secret-one");
    EXPECT_EQ(User()->LockPassword(), "secret-two");

    app.Run("restart");
    app.Run("wait 1");
    EXPECT_EQ(User()->UserPassword(), "secret-one");
    EXPECT_EQ(User()->LockPassword(), "secret-two");
    // An empty password is stored as an empty string, not as a sealed one, and the model then
    // reports no lock.
    app.Run("prefs set LockPasswordKey \"\"");
    EXPECT_EQ(app.Engine().Prefs().GetString(UserModel::LockPasswordKey), "");
    EXPECT_FALSE(User()->HasLock());
}

TEST(ConsolePrefs, APasswordThatCannotBeSealedIsRefusedAndNothingIsWrittenInClear) {
    AppHarness app;
    app.Run("wait 1");
    // A file where the key's folder belongs: the key can be neither read nor made.
    const auto keyFolder = SecretStore::KeyFileIn(app.DataPath()).parent_path();
    std::filesystem::remove_all(keyFolder);
    std::ofstream(keyFolder) << "not a folder";
    try {
        app.Run("prefs set UserPasswordKey secret-one");
        ADD_FAILURE() << "stored";
    } catch (const app::SessionError& e) {
        EXPECT_NE(std::string(e.what()).find("UserPasswordKey was not stored"), std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(app.Engine().Prefs().HasKey(UserModel::UserPasswordKey));
    EXPECT_EQ(StoredFile(app).find("secret-one"), std::string::npos);
}

TEST(ConsolePrefs, AWholeNumberIsNoPassword) {
    AppHarness app;
    EXPECT_THROW(app.Run("prefs int LockPasswordKey 1234"), app::SessionError);
    EXPECT_FALSE(app.Engine().Prefs().HasKey(UserModel::LockPasswordKey));
}

TEST(ConsolePrefs, PrintMasksAStoredPasswordAndShowsAnEmptyOneAsEmpty) {
    AppHarness app;
    app.Run("wait 1");
    app.Run("prefs set UserPasswordKey secret-one");
    app.Run("prefs set LockPasswordKey \"\"");
    app.Run("prefs set BookNameKey \"\"");
    // Drops what the earlier commands printed, so the searches below see the listing alone.
    app.ClearOut();
    app.Run("prefs");
    const std::string out = app.Out();
    EXPECT_NE(out.find("UserPasswordKey = \"********\"\n"), std::string::npos) << out;
    EXPECT_NE(out.find("LockPasswordKey = \"\"\n"), std::string::npos) << out;
    EXPECT_NE(out.find("BookNameKey = \"\"\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("secret-one"), std::string::npos) << out;
    // Searching for an empty string succeeds at position 0, so this check would also fail if no
    // value had been stored.
    EXPECT_EQ(out.find(app.Engine().Prefs().GetString(UserModel::UserPasswordKey)), std::string::npos)
        << "nor the sealed value";
}
