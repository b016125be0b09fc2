/*
 * Checks the child lock twice over: first the model's password checks and settings on their own,
 * then the panels that lead through them in the running app. Lock settings are stored through the
 * user model before the model or the panels are asked about them, and the results are read back
 * from there, from the shown panel and its message, or from the raw preference entry. Two tests
 * replace the key file and restart, to see that a password which can't be read any more keeps the
 * lock closed. The panel tests reach the lock through a real login at the stub server.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeTestSupport.h"
#include "base/Files.h"
#include "engine/PlayerPrefs.h"
#include "media/common/Stepper.h"
#include "scenes/home/model/LockPanelModel.h"
#include "shell/project/model/LockModel.h"
#include "shell/project/service/SecretStore.h"
#include "support/LogCapture.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using namespace home_test;
using testing_support::LogCapture;
using vexo::scene::home::model::LockPanelModel;

namespace {

// Builds a model apart from the one behind the panels, but on the same project-wide bus, user and
// lock objects, so what it stores is seen through User(). An app has to be running first, since
// those objects come from it.
std::shared_ptr<LockPanelModel> MakeModel() {
    return std::make_shared<LockPanelModel>(scene_test::Project<di::SignalBus>(), User(),
                                            scene_test::Project<vexo::project::model::LockModel>());
}

// Another key in the place of the one that sealed the stored passwords, as a damaged keystore
// would leave it.
void ReplaceTheKey(AppHarness& app) {
    // The new key has the length of 32 bytes but other contents, so it is the opening of the
    // stored text that fails. Both callers restart the app afterwards, which makes it start out
    // with this key.
    const auto key = vexo::project::service::SecretStore::KeyFileIn(app.DataPath());
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(key, base::Bytes(32, 7)));
}

// Reads the entry as it lies in the preferences, without opening it. Comparing it before and after
// shows that nothing was rewritten, even while the password itself can't be read.
std::string StoredLockPassword() {
    return engine::PlayerPrefs::Current().GetString(vexo::project::model::UserModel::LockPasswordKey);
}

}  // namespace

TEST(LockPanelModel, EachCheckTakesItsTestsInOrderAndStoresOnlyWhenPassed) {
    struct Case {
        const char* check;  // first, input, modify, forget
        // In the order the check takes them: new and repeated for first; the password for input;
        // old, new and repeated for modify; the account password for forget.
        std::vector<std::string> entries;
        // The first test that fails decides. "123" with "999" is both short and unequal but gives
        // TooShort, and in modify a wrong old password wins over a new one that is short and
        // unequal too.
        const char* result;
        const char* storedAfter;  // the stored lock password afterwards
    };
    // Stored before each case: lock password "1234", account "reader", account password "open sesame".
    const std::vector<Case> cases{
        {"first", {"123", "999"}, "TooShort", "1234"},
        {"first", {"12345", "12346"}, "NoMatch", "1234"},
        {"first", {"密码密码", "密码密码"}, "None", "密码密码"},
        {"first", {"", ""}, "TooShort", "1234"},
        {"input", {""}, "TooShort", "1234"},
        {"input", {"123"}, "TooShort", "1234"},
        {"input", {"4321"}, "Wrong", "1234"},
        {"input", {"1234"}, "None", "1234"},
        {"modify", {"9999", "1", "2"}, "Wrong", "1234"},
        {"modify", {"1234", "1234", "1234"}, "Equal", "1234"},
        {"modify", {"1234", "12", "12"}, "TooShort", "1234"},
        {"modify", {"1234", "5678", "5679"}, "NoMatch", "1234"},
        {"modify", {"1234", "5678", "5678"}, "None", "5678"},
        // The account name is shown on screen, so it no longer reveals the lock password.
        {"forget", {"reader"}, "Wrong", "1234"},
        {"forget", {"Open Sesame"}, "Wrong", "1234"},
        {"forget", {""}, "Wrong", "1234"},
        {"forget", {"open sesame"}, "None", "1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.check) + " -> " + c.result);
        // A fresh app for each case keeps a password stored by one that passed, such as "5678",
        // out of the next.
        AppHarness app;
        User()->SetUserAccount("reader");
        User()->SetUserPassword("open sesame");
        User()->SetLockPassword("1234");
        // Made after the three values are stored, so it starts from the "1234" that the refused
        // cases must still hold at the end.
        auto model = MakeModel();
        std::string result;
        const auto& e = c.entries;
        // The check's name picks one of the four calls, and only that one reads from the entries,
        // whose number differs by check.
        if (std::string(c.check) == "first") result = ToString(model->CheckFirstPassword(e[0], e[1]));
        if (std::string(c.check) == "input") result = ToString(model->CheckInputPassword(e[0]));
        if (std::string(c.check) == "modify") result = ToString(model->CheckModifyPassword(e[0], e[1], e[2]));
        if (std::string(c.check) == "forget") result = ToString(model->CheckForgetPassword(e[0]));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(User()->LockPassword(), c.storedAfter);
        EXPECT_EQ(model->Password.Value(), c.storedAfter) << "held in memory as stored";
    }
}

TEST(LockPanelModel, AfterALogoutNoEntryRetrievesTheLockPassword) {
    AppHarness app;
    User()->SetUserAccount("reader");
    User()->SetUserPassword("open sesame");
    User()->SetLockPassword("1234");
    // The model exists before the logout, so its check has to go by what is stored now and not by
    // what it found at the start.
    auto model = MakeModel();
    User()->Clear();  // the stored account password is empty now
    // The empty entry is the critical one: it equals the cleared account password, so a bare
    // comparison would accept it.
    for (const char* entry : {"", "open sesame", "reader"})
        EXPECT_EQ(model->CheckForgetPassword(entry), LockPanelModel::ForgetMessage::Wrong) << entry;
}

TEST(LockPanelModel, AStoredPasswordThatCannotBeOpenedMatchesNoEntry) {
    AppHarness app;
    User()->SetLockPassword("1234");
    ReplaceTheKey(app);
    app.Run("restart");
    const std::string stored = StoredLockPassword();
    auto model = MakeModel();
    // The length is tested before the password is compared, so an empty entry is turned away even
    // though the unreadable password reads as empty.
    EXPECT_EQ(model->CheckInputPassword(""), LockPanelModel::InputMessage::TooShort);
    // Even "1234", the password that was really set, is refused, since there is nothing left to
    // compare it with.
    for (const char* entry : {"1234", "abcd"})
        EXPECT_EQ(model->CheckInputPassword(entry), LockPanelModel::InputMessage::Wrong) << entry;
    // Not even the empty old password that the stored one now reads as.
    for (const char* old : {"", "1234"})
        EXPECT_EQ(model->CheckModifyPassword(old, "5678", "5678"), LockPanelModel::ModifyMessage::Wrong)
            << old;
    EXPECT_EQ(StoredLockPassword(), stored);
    // An unreadable password still counts as set. If it didn't, damaging the key would be a way to
    // choose a new one.
    EXPECT_TRUE(User()->HasLock());
}

TEST(LockPanelModel, SavingStoresTheSettingsAndStartsOrStopsTheUseCount) {
    AppHarness app;
    auto model = MakeModel();
    LogCapture log;
    model->SetLock(true, 10, 20);
    EXPECT_TRUE(User()->ActiveLock());
    EXPECT_EQ(User()->UseMinutes(), 10);
    EXPECT_EQ(User()->LockMinutes(), 20);
    EXPECT_TRUE(model->Active.Value());
    // Just over one second, enough for the first line of the count to be logged.
    app.Engine().StepSeconds(1.01);
    EXPECT_TRUE(log.Contains("APP使用時間: 00:10:00")) << "the use count restarts from full";

    model->SetLock(false, 10, 20);
    EXPECT_FALSE(User()->ActiveLock());
    // The line from the first count is still captured and would match below, so it is dropped
    // first.
    log.Clear();
    app.Engine().StepSeconds(3);
    EXPECT_FALSE(log.Contains("APP使用時間")) << "switched off, no count runs";
}

namespace {

constexpr const char* kFirst = "Home/Canvas/HomeView/RobotArea/LockPanel/FirstPanel";
constexpr const char* kInput = "Home/Canvas/HomeView/RobotArea/LockPanel/InputPanel";
constexpr const char* kForget = "Home/Canvas/HomeView/RobotArea/LockPanel/ForgetPanel";
constexpr const char* kRetrieve = "Home/Canvas/HomeView/RobotArea/LockPanel/RetrievePanel";
constexpr const char* kSetting = "Home/Canvas/HomeView/RobotArea/LockPanel/SettingPanel";

// Home opened again (so the panels read what is stored), logged in as "kid" (password
// "kidpass"), on the lock panel.
void OpenLockPanel(AppHarness& app) {
    scene_test::Open(app, "Home");
    app.Run("server account kid kidpass");
    TypeLogin(app, "kid", "kidpass");
    app.Run("tap " + std::string(kLogin) + "/LoginButton");
    SettleLogin(app);
    ASSERT_TRUE(Shown(app, kDetail));
    app.Run("tap " + std::string(kDetail) + "/LockButton");
}

std::string RetrieveText(AppHarness& app) {
    return scene_test::Get<ui::Text>(app, std::string(kRetrieve) + "/ContentText").GetText();
}

}  // namespace

TEST(LockPanels, AShortPasswordIsToldAndNothingIsStoredThenAGoodOneIsShownAgain) {
    AppHarness app(WithStub());
    scene_test::ReachHome(app);
    OpenLockPanel(app);
    ASSERT_TRUE(Shown(app, kFirst));
    // Both entries are equal, so their length is the only reason left for a refusal.
    app.Run("type " + std::string(kFirst) + "/NewPasswordInput 123");
    app.Run("type " + std::string(kFirst) + "/AgainPasswordInput 123");
    app.Run("tap " + std::string(kFirst) + "/SettingButton");
    EXPECT_TRUE(Shown(app, kFirst));
    EXPECT_EQ(Message(app, kFirst), "TooShort");
    // The refused entry is cleared, so the next type command starts from an empty field.
    EXPECT_EQ(scene_test::Get<ui::InputField>(app, std::string(kFirst) + "/NewPasswordInput").Text(), "");
    EXPECT_FALSE(User()->HasLock());

    app.Run("type " + std::string(kFirst) + "/NewPasswordInput 2468");
    app.Run("type " + std::string(kFirst) + "/AgainPasswordInput 2468");
    app.Run("tap " + std::string(kFirst) + "/SettingButton");
    EXPECT_TRUE(Shown(app, kRetrieve));
    EXPECT_EQ(User()->LockPassword(), "2468");
    // Searched for and not compared, because the text may hold other words around the password.
    EXPECT_NE(RetrieveText(app).find("2468"), std::string::npos);
    // The password fields are shown masked to the console.
    const std::string tree = app.Tree(kFirst);
    EXPECT_EQ(tree.find("2468"), std::string::npos) << tree;
}

TEST(LockPanels, TheForgetRoadAsksForTheAccountPasswordNotItsName) {
    AppHarness app(WithStub());
    scene_test::ReachHome(app);
    User()->SetLockPassword("1357");
    OpenLockPanel(app);
    ASSERT_TRUE(Shown(app, kInput));
    app.Run("tap " + std::string(kInput) + "/ForgetButton");
    ASSERT_TRUE(Shown(app, kForget));
    // The account's name, then the right password in capitals: the first must not open the lock,
    // and the second shows that case counts.
    for (const char* wrong : {"kid", "KIDPASS"}) {
        app.Run("type " + std::string(kForget) + "/PasswordInput " + wrong);
        app.Run("tap " + std::string(kForget) + "/SubmitButton");
        EXPECT_TRUE(Shown(app, kForget)) << wrong;
        EXPECT_EQ(Message(app, kForget), "Wrong");
    }
    // Nothing is typed this time, and the field was emptied after the last refusal.
    app.Run("tap " + std::string(kForget) + "/SubmitButton");
    EXPECT_EQ(Message(app, kForget), "Wrong") << "an empty entry";
    app.Run("type " + std::string(kForget) + "/PasswordInput kidpass");
    app.Run("tap " + std::string(kForget) + "/SubmitButton");
    EXPECT_TRUE(Shown(app, kRetrieve));
    EXPECT_NE(RetrieveText(app).find("1357"), std::string::npos);
    // This road shows the password and leaves it as it was.
    EXPECT_EQ(User()->LockPassword(), "1357");
}

TEST(LockPanels, TheSteppersHoldTheirBoundsAndSavingLocksAfterTheUseMinutes) {
    struct Case {
        int storedUse, storedLock;
        int shownUse, shownLock;
    };
    // Values out of range are drawn to the nearest bound: 0 and -5 become 1 minute of use, 75 and
    // 61 become 60 minutes of lock. The middle case sits on the bounds themselves and must not
    // move.
    const std::vector<Case> cases{{0, 75, 1, 60}, {60, 1, 60, 1}, {-5, 61, 1, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedUse << " " << c.storedLock);
        AppHarness app(WithStub());
        scene_test::ReachHome(app);
        User()->SetLockPassword("1234");
        User()->SetUseMinutes(c.storedUse);
        User()->SetLockMinutes(c.storedLock);
        OpenLockPanel(app);
        app.Run("type " + std::string(kInput) + "/PasswordInput 1234");
        app.Run("tap " + std::string(kInput) + "/SubmitButton");
        ASSERT_TRUE(Shown(app, kSetting));
        auto& use = scene_test::Get<vexo::common::Stepper>(app, std::string(kSetting) + "/UseMinutesStepper");
        auto& lock =
            scene_test::Get<vexo::common::Stepper>(app, std::string(kSetting) + "/LockMinutesStepper");
        EXPECT_EQ(use.Value(), c.shownUse);
        EXPECT_EQ(lock.Value(), c.shownLock);
        // At a bound the stepper's button there is off and a tap elsewhere moves it back in.
        EXPECT_EQ(scene_test::Get<ui::Button>(app, std::string(kSetting) + "/UseMinutesStepper/Down")
                      .Interactable(),
                  c.shownUse > 1);
        app.Run("tap " + std::string(kSetting) + "/Switch/OnToggle");
        app.Run("tap " + std::string(kSetting) + "/SaveButton");
        EXPECT_TRUE(Shown(app, kDetail)) << "saving goes back to the details";
        EXPECT_TRUE(User()->ActiveLock());
        // Saving writes what the steppers show, so a stored 0 and 75 are replaced by 1 and 60
        // without a stepper being touched.
        EXPECT_EQ(User()->UseMinutes(), c.shownUse) << "what is stored is in range";
        EXPECT_EQ(User()->LockMinutes(), c.shownLock);
    }
}

TEST(LockPanels, TheSettingsSavedFromThePanelsLockTheAppAfterTheUseMinutes) {
    AppHarness app(WithStub());
    scene_test::ReachHome(app);
    User()->SetLockPassword("1234");
    // One tap on Down turns this 2 into the 1 minute that the waits below are measured against.
    User()->SetUseMinutes(2);
    OpenLockPanel(app);
    app.Run("type " + std::string(kInput) + "/PasswordInput 1234");
    app.Run("tap " + std::string(kInput) + "/SubmitButton");
    app.Run("tap " + std::string(kSetting) + "/UseMinutesStepper/Down");
    app.Run("tap " + std::string(kSetting) + "/Switch/OnToggle");
    EXPECT_TRUE(scene_test::Get<ui::Toggle>(app, std::string(kSetting) + "/Switch/OnToggle").IsOn());
    // The two toggles exclude each other, so switching one on must switch the other off.
    EXPECT_FALSE(scene_test::Get<ui::Toggle>(app, std::string(kSetting) + "/Switch/OffToggle").IsOn());
    app.Run("tap " + std::string(kSetting) + "/SaveButton");
    EXPECT_EQ(User()->UseMinutes(), 1);
    // The waits stand on both sides of the 60 seconds: at 58 the app must still be open, and at 64
    // the Locked scene must have come. The margins leave room for the frames that the console
    // lines and the scene change take.
    app.Run("wait 58");
    EXPECT_EQ(app.Engine().Scenes().GetSceneByName("Locked"), nullptr);
    app.Run("wait 6");
    EXPECT_NE(app.Engine().Scenes().GetSceneByName("Locked"), nullptr);
    EXPECT_TRUE(User()->IsLocked());
}

TEST(LockPanels, ALockPasswordThatCannotBeOpenedKeepsTheLockAsItWas) {
    AppHarness app(WithStub());
    scene_test::ReachHome(app);
    // Stored while the first key is still in place, so the entry is sealed with a key that
    // ReplaceTheKey then takes away.
    User()->SetLockPassword("1234");
    User()->SetActiveLock(true);
    User()->SetUseMinutes(20);
    ReplaceTheKey(app);
    app.Run("restart");
    scene_test::ReachHome(app);
    // Taken after the restart and before any panel is used, so a rewrite by the login, the failed
    // entry or the failed change would show at the end.
    const std::string stored = StoredLockPassword();
    OpenLockPanel(app);
    ASSERT_TRUE(Shown(app, kInput)) << "a password is set: it is asked for, not set anew";
    app.Run("type " + std::string(kInput) + "/PasswordInput 1234");
    app.Run("tap " + std::string(kInput) + "/SubmitButton");
    EXPECT_TRUE(Shown(app, kInput));
    EXPECT_EQ(Message(app, kInput), "Wrong");
    // Changing it with the empty old password it reads as.
    app.Run("tap " + std::string(kInput) + "/ModifyButton");
    const std::string modify = "Home/Canvas/HomeView/RobotArea/LockPanel/ModifyPanel";
    ASSERT_TRUE(Shown(app, modify));
    // The field for the old password is left empty on purpose. The new password is long enough and
    // repeated correctly, so "Wrong" can only come from the old one.
    app.Run("type " + modify + "/NewPasswordInput 5678");
    app.Run("type " + modify + "/AgainPasswordInput 5678");
    app.Run("tap " + modify + "/SubmitButton");
    EXPECT_TRUE(Shown(app, modify));
    EXPECT_EQ(Message(app, modify), "Wrong");
    EXPECT_EQ(StoredLockPassword(), stored);
    // The lock must stay on with its minutes: failing to read the password may neither switch it
    // off nor reset it.
    EXPECT_TRUE(User()->ActiveLock());
    EXPECT_EQ(User()->UseMinutes(), 20);
}
