/*
 * Drives the running app with console lines and, at chosen stops, checks that a named object is on
 * show and that the layout audit finds no faults. Each test gets its own fixture, and with it its
 * own app, and goes through `OpenHome` before anything else. `Run` changes the app's state and
 * `Audit` reads whatever state the last line left, so the waits between them decide what is
 * audited. Each stop adds to `screens`, which the test compares at its end with the number it
 * planned.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ScreenAudit.h"
#include "app/ObjectPath.h"
#include "engine/SceneObject.h"
#include "support/AppHarness.h"
#include "support/TestEngine.h"

using screen_audit::ScreenAudit;
using testing_support::AppHarness;

namespace {

// The seed is fixed because the wheel test relies on what each spin brings: the lucky popup first,
// the memory game second.
app::HostOptions Options() {
    app::HostOptions o = testing_support::WithStub();
    o.seed = 3;
    return o;
}

const std::string kRobot = "Home/Canvas/HomeView/RobotArea";

// Walks the app through the tour's screens and audits each where it stands.
class ScreenAuditTest : public testing::Test {
protected:
    void Run(const std::string& line) { app.Run(line); }

    // A parent's account on the stand-in, typed into the home login form.
    void TypeLogin() {
        // The name and password must match the two typed below, or the login is refused. Tapping
        // the login button is left to the caller, so that the filled form can be audited first.
        Run("server account parent parent-pass");
        Run("type " + kRobot + "/UserPanel/LoginPanel/AccountInput parent");
        Run("type " + kRobot + "/UserPanel/LoginPanel/PasswordInput parent-pass");
    }

    // After the login button: until the account's details have come and shown.
    void AwaitAccount() {
        Run("until-log \"task=getUser\" 10");
        Run("wait 1");
    }

    // From the splash past the AR hint to the home screen, as the tour starts.
    void OpenHome() {
        // The hint has to be up before its button can be tapped, hence the wait for the splash.
        // The last wait gives the home screen time to settle after its scene is announced.
        Run("wait 5");
        Run("tap Popups/ArHint/Buttons/Ok");
        Run("until-log \"NEXT SCENE: Home\" 5");
        Run("wait 3");
    }

    // Failures here don't stop the test: the walk goes on to the later screens, and the stop is
    // counted even when its checks fail. `screens` therefore tells how many stops were reached,
    // not how many passed.
    void Audit(const std::string& screen, const std::string& mustShow) {
        std::string why;
        // A path that leads nowhere and an object that is found but inactive both fail. The null
        // test comes first, so the pointer is not followed when nothing was found.
        const auto* shown = app::ResolvePath(app.Engine(), mustShow, why);
        EXPECT_TRUE(shown && shown->ActiveInHierarchy())
            << screen << ": " << mustShow << " is not shown " << why;
        for (const auto& fault : audit.Check(screen)) ADD_FAILURE() << fault;
        // VEXO_AUDIT_DIR=folder keeps each screen's picture for a look.
        if (const char* dir = std::getenv("VEXO_AUDIT_DIR")) {
            // The name becomes a single word in the console line: "home login typed" is saved as
            // home-login-typed.png.
            std::string file = screen;
            for (char& c : file)
                if (c == ' ') c = '-';
            Run("screenshot " + (std::filesystem::path(dir) / (file + ".png")).string());
        }
        ++screens;
    }

    // The faces of the memory game's cards on show: no two alike.
    void MemoryFacesDiffer(const std::string& layout) {
        // Called straight after `Audit`, with no console line between, so the faces compared
        // belong to the screen just audited.
        auto& whole = audit.Whole();
        std::vector<std::pair<std::string, engine::Rect>> faces;
        for (const auto& e : audit.Elements())
            if (e.audited && e.path.starts_with(layout + "/Card-") && e.path.ends_with("/Front"))
                faces.emplace_back(e.path, e.visible);
        // Without this check an empty list would pass with nothing compared. The assertion leaves
        // only this helper, so the calling test still goes on to its count.
        ASSERT_GE(faces.size(), 4u) << "the faces of " << layout << " are not on show";
        // Starting `j` after `i` compares each pair once and no face with itself: four faces make
        // six comparisons. A difference of exactly 8.0 still fails.
        for (std::size_t i = 0; i < faces.size(); ++i)
            for (std::size_t j = i + 1; j < faces.size(); ++j)
                EXPECT_GT(ScreenAudit::MeanDifference(whole, faces[i].second, faces[j].second), 8.0)
                    << faces[i].first << " and " << faces[j].first << " look alike";
    }

    // Must stay above `audit`, which is built from this app's engine: members are made in the
    // order they are declared and destroyed in reverse.
    AppHarness app{Options()};
    ScreenAudit audit{app.Engine()};
    int screens = 0;
};

}  // namespace

// Each test starts the app as the tour does and walks on from the home screen, so that the
// screens are audited in parallel.
TEST_F(ScreenAuditTest, HomeAndTheWheelGame) {
    OpenHome();
    Audit("home", kRobot + "/UserPanel/LoginPanel");

    // The wheel game, seeded as the tour: a hearts slot, then the memory game's preview.
    Run("tap Home/Canvas/HomeView/Wheel/Button-Game");
    Run("until-log \"NEXT SCENE: Game\" 5");
    Run("wait 2");
    Audit("game start", "Game/Canvas/StartView");
    Run("tap Game/Canvas/StartView/StartButton");
    Run("wait 1");
    Audit("game wheel", "Game/Canvas/WheelView/PlayPanel/PlayButton");
    Run("tap Game/Canvas/WheelView/PlayPanel/PlayButton");
    Run("wait 5");
    Audit("game lucky", "Game/Canvas/PopupView/Lucky");
    Run("tap Game/Canvas/PopupView/Lucky/Continue");
    Run("wait 3.5");
    Run("tap Game/Canvas/WheelView/PlayPanel/PlayButton");
    // The wait has to end while the preview still shows the card fronts, since `MemoryFacesDiffer`
    // needs at least four of them.
    Run("wait 7");
    const std::string memory = "Game/Canvas/MiniGameView/MemoryGame/Questions/1";
    Audit("memory game", memory);
    MemoryFacesDiffer(memory);

    EXPECT_EQ(screens, 5);
}

TEST_F(ScreenAuditTest, RecordAndRead) {
    OpenHome();
    Run("scene Record");
    // Waits for the model's own line, not just the change of scene, so the start button is tapped
    // only after the model reports itself initialised. The Read half below does the same.
    Run("until-log \"RecordModel.OnInitialized()\" 8");
    Run("wait 1");
    Audit("record start", "Record/Canvas/StartView");
    Run("tap Record/Canvas/StartView/StartButton");
    Run("wait 1");
    Audit("record", "Record/Canvas/ControllerView");

    Run("scene Read");
    Run("until-log \"ReadModel.Init()\" 8");
    Run("wait 1");
    Audit("read start", "Read/Canvas/StartView");
    Run("tap Read/Canvas/StartView/ChineseButton");
    Run("wait 1");
    Audit("read", "Read/Canvas/ControllerView");

    EXPECT_EQ(screens, 4);
}

TEST_F(ScreenAuditTest, HomeAccountAndTheCloudScene) {
    const std::string robot = kRobot;
    OpenHome();
    // The login typed in, the connecting panel and the account.
    TypeLogin();
    Audit("home login typed", robot + "/UserPanel/LoginPanel");
    Run("tap " + robot + "/UserPanel/LoginPanel/LoginButton");
    // No wait comes before this audit, because the connecting panel gives way to the account's
    // details once the login is answered.
    Audit("home connecting", robot + "/UserPanel/ConnectPanel");
    AwaitAccount();
    Audit("home account", robot + "/UserPanel/DetailPanel");

    // The cloud scene, which the login opened.
    Run("tap Home/Canvas/HomeView/Wheel/Button-Cloud");
    Run("until-log \"NEXT SCENE: Cloud\" 10");
    Run("wait 2");
    Audit("cloud", "Cloud/Canvas/DetailView");
    Run("tap Cloud/Canvas/DetailView/EditButton");
    Run("wait 1");
    // Typed before the audit so that the field is checked with Chinese text in it, not empty.
    Run("type Cloud/Canvas/UploadView/BookInput 我的魔法繪本");
    Audit("cloud upload", "Cloud/Canvas/UploadView");
    EXPECT_EQ(screens, 5);
}

// The order of the stops matters. The same lock button leads to the first-time panel while no
// password is set, and to the input panel once one has been saved.
TEST_F(ScreenAuditTest, TheChildLockPanels) {
    const std::string robot = kRobot;
    const std::string lock = robot + "/LockPanel";
    OpenHome();
    TypeLogin();
    Run("tap " + robot + "/UserPanel/LoginPanel/LoginButton");
    AwaitAccount();
    Run("tap " + robot + "/UserPanel/DetailPanel/LockButton");
    Run("wait 0.5");
    Audit("home lock first", lock + "/FirstPanel");
    Run("type " + lock + "/FirstPanel/NewPasswordInput 2468");
    Run("type " + lock + "/FirstPanel/AgainPasswordInput 2468");
    Run("tap " + lock + "/FirstPanel/SettingButton");
    Run("wait 0.5");
    Audit("home lock retrieve", lock + "/RetrievePanel");
    Run("tap " + lock + "/RetrievePanel/SettingButton");
    Run("wait 0.5");
    Audit("home lock setting", lock + "/SettingPanel");
    Run("tap " + lock + "/SettingPanel/SaveButton");
    Run("wait 1");
    Run("tap " + robot + "/UserPanel/DetailPanel/LockButton");
    Run("wait 0.5");
    Audit("home lock input", lock + "/InputPanel");
    Run("tap " + lock + "/InputPanel/ModifyButton");
    Run("wait 0.5");
    Audit("home lock modify", lock + "/ModifyPanel");
    Run("tap " + lock + "/ModifyPanel/ForgetButton");
    Run("wait 0.5");
    Audit("home lock forget", lock + "/ForgetPanel");
    EXPECT_EQ(screens, 6);
}

// Each AR target is removed before the next is placed. The first page stays in place through the
// picture, preview and card views, which are reached from its model.
TEST_F(ScreenAuditTest, TheShowScene) {
    OpenHome();
    // The AR show scene: its tip, a coloured page's model, the picture, its preview, the card,
    // the cake and the match game.
    Run("tap Home/Canvas/HomeView/Wheel/Button-Show");
    Run("until-log \"NEXT SCENE: Show\" 5");
    Run("wait 2");
    Audit("show tip", "Show/Canvas/TipView");
    Run("tap Show/Canvas/TipView/Panel/ConfirmButton");
    // The painted picture is supplied before the page is placed, so it is there when the model
    // appears.
    Run("ar paint page-2 " +
        (testing_support::TestEngine::AssetsPath() / "sessions/painted-page-2.png").string());
    Run("ar place page-2");
    // Two waits follow the placing: a short one showing that the page was noticed, then a longer
    // one that spans the countdown up to the model.
    Run("until-log \"SHOW COUNTDOWN: page-2\" 2");
    Run("until-log \"ShowModel() ... name: page-2\" 6");
    Run("wait 1");
    Audit("shown model", "Show/Canvas/ShowView/HudView");
    Run("tap Show/Canvas/ShowView/HudView/CameraButton");
    Run("wait 1");
    Audit("take picture", "Show/Canvas/TakePictureView");
    Run("tap Show/Canvas/TakePictureView/YesButton");
    Run("wait 1");
    Audit("preview", "Show/Canvas/PicturePreviewView");
    Run("tap Show/Canvas/PicturePreviewView/CardButton");
    Run("wait 1");
    Run("type Show/Canvas/GreetingCardView/ToInput 奶奶");
    Run("type Show/Canvas/GreetingCardView/FromInput 小明");
    Run("type Show/Canvas/GreetingCardView/ContentInput 生日快樂");
    Audit("card", "Show/Canvas/GreetingCardView");
    Run("tap Show/Canvas/GreetingCardView/CloseButton");
    Run("wait 1");
    Run("ar remove page-2");
    Run("until-log \"HIDE MODEL: page-2\" 2");
    Run("ar place cake");
    Run("until-log \"SHOW COUNTDOWN: cake\" 2");
    // The line is matched up to "show: True", so a message about the cake with another value there
    // doesn't end the wait.
    Run("until-log \"ShowModel() ... name: cake, type: Cake, show: True\" 6");
    Run("wait 1");
    Audit("cake", "Show/Canvas/CakeEditorView");
    Run("ar remove cake");
    Run("tap Show/Canvas/CakeEditorView/CloseButton");
    Run("wait 1");
    Run("ar place page-27");
    // This page starts the match game, where the first page gave a countdown and a model, so other
    // log lines are awaited.
    Run("until-log \"MATCH GAME: page-27\" 2");
    Run("until-log \"StartGame\" 2");
    Run("wait 2");
    Audit("match game", "Show/Canvas/MatchGameView");
    Run("ar remove page-27");
    Run("tap Show/Canvas/MatchGameView/CloseButton");
    Run("wait 2");

    EXPECT_EQ(screens, 7);
}

TEST_F(ScreenAuditTest, TheLockedSceneAndTheQuitPopup) {
    OpenHome();
    // The locked scene, and the quit popup over it.
    Run("scene Locked");
    Run("until-log \"NEXT SCENE: Locked\"");
    Run("wait 3");
    Audit("locked", "Locked/Canvas/LockedView");
    Run("key back");
    Run("wait 1");
    // The popup's path starts at the popups' root and not at the Locked scene, although it stands
    // over that scene.
    Audit("quit popup", "Popups/Quit");
    EXPECT_EQ(screens, 2);
}
