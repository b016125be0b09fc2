/*
 * Drives the whole app against a stub server through the account panels of the home scene: the
 * login form, the connecting panel and the details. A test boots its own harness, reaches home,
 * sets accounts and faults with console lines, then opens home again or taps the form and lets
 * frames run until the login has ended. The outcome is read from the shown panel and its message,
 * from the Cloud button and from the stored settings, which are compared as one snapshot. Order
 * matters throughout: settings and faults have to be in place before the visit whose login they
 * are meant to meet, and snapshots before the step that might change them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeTestSupport.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/UserModel.h"
#include "support/LogCapture.h"
#include "tools/stub-server/StubServer.h"
#include "ui/Button.h"
#include "ui/FlowGraph.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/UIView.h"

using namespace home_test;
using testing_support::LogCapture;

namespace {

// A copy by value of the account, the child lock and the book name, so later changes to the user
// model don't reach it. The defaulted comparison covers every member, and one EXPECT_EQ therefore
// notices a change in any of them. The lock minutes are not part of it.
struct Stored {
    std::string account, password, lockPassword, bookName;
    bool activeLock;
    int useMinutes;
    bool operator==(const Stored&) const = default;
    // The initialisers are matched to the members by position. Four of them are strings, so two
    // swapped entries would still compile and only the comparisons would go astray.
    static Stored Now() {
        auto u = User();
        return {u->UserAccount(), u->UserPassword(), u->LockPassword(),
                u->BookName(),    u->ActiveLock(),   u->UseMinutes()};
    }
};

// Gives every member of Stored a value that differs from empty, false or zero, so that clearing
// any of them shows up in a comparison. It writes through the model and starts no login; the tests
// that need one to succeed register "reader" with "reader-pass" at the stub.
void StoreEverything() {
    auto u = User();
    u->SetUserAccount("reader");
    u->SetUserPassword("reader-pass");
    u->SetLockPassword("4321");
    u->SetActiveLock(true);
    u->SetUseMinutes(12);
    u->SetBookName("My Book");
}

// Counts logins by their token requests in the stub's journal. The count runs on across visits and
// a restart, so a test that makes several visits compares it with the count taken just before.
int TokenRequests(AppHarness& app) {
    int n = 0;
    for (const auto& e : app.Host().Stub()->Journal()) n += e.endpoint == "token" ? 1 : 0;
    return n;
}

}  // namespace

TEST(AccountPanel, TheFormOpensEmptyAndItsButtonWaitsForBothTexts) {
    AppHarness app(WithStub());
    scene_test::ReachHome(app);
    EXPECT_TRUE(Shown(app, kLogin));
    EXPECT_FALSE(Shown(app, kConnect));
    EXPECT_EQ(Message(app, kLogin), "None");
    // The reference is held across both type commands, which works because home isn't opened again
    // in between.
    auto& button = scene_test::Get<ui::UIButton>(app, std::string(kLogin) + "/LoginButton");
    EXPECT_FALSE(button.Interactable());
    app.Run("type " + std::string(kLogin) + "/AccountInput reader");
    EXPECT_FALSE(button.Interactable());
    app.Run("type " + std::string(kLogin) + "/PasswordInput x");
    EXPECT_TRUE(button.Interactable());
    // A count of zero shows that the visit itself sent nothing either, not just that the button
    // was left alone.
    EXPECT_EQ(TokenRequests(app), 0) << "no stored login, no login";
    EXPECT_FALSE(CloudButtonUsable(app));
}

TEST(AccountPanel, AFormLoginShowsTheDetailsAndTheNextVisitsLogInByThemselves) {
    AppHarness app(WithStub());
    scene_test::ReachHome(app);
    // The password holds a space, so this line quotes it; TypeLogin puts its arguments in quotes
    // for the same reason.
    app.Run("server account kid \"kid pass\"");
    TypeLogin(app, "kid", "kid pass");
    app.Run("tap " + std::string(kLogin) + "/LoginButton");
    // This has to be checked before SettleLogin, which runs frames until this very panel is gone.
    EXPECT_TRUE(Shown(app, kConnect)) << "the connecting panel while the login runs";
    SettleLogin(app);
    ASSERT_TRUE(Shown(app, kDetail));
    EXPECT_EQ(scene_test::Get<ui::Text>(app, std::string(kDetail) + "/AccountText").GetText(), "kid");
    EXPECT_TRUE(CloudButtonUsable(app));
    EXPECT_EQ(User()->UserAccount(), "kid");
    EXPECT_EQ(User()->UserPassword(), "kid pass");

    // Every later visit, and a restart, logs in again with the stored account.
    for (const char* how : {"scene Home", "restart"}) {
        SCOPED_TRACE(how);
        // The form login brought the count to 1, so the plain visit should make it 2 and the
        // restart 3. An exact step of one also catches a visit that logs in twice.
        const int before = TokenRequests(app);
        // A restart leaves home behind, so it takes the full way back; the other round opens the
        // scene again directly.
        if (std::string(how) == "restart") {
            app.Run("restart");
            scene_test::ReachHome(app);
        } else
            scene_test::Open(app, "Home");
        SettleLogin(app);
        EXPECT_EQ(TokenRequests(app), before + 1);
        EXPECT_TRUE(Shown(app, kDetail));
        EXPECT_TRUE(CloudButtonUsable(app));
    }

    // Logging out shows the empty form and clears the account; the child lock stays on, with its
    // password and minutes.
    User()->SetLockPassword("4321");
    // These are set after the login so that the logout has values to spare: "4321", true and 12
    // must come out unchanged, while the account, the password and the book name must not.
    User()->SetActiveLock(true);
    User()->SetUseMinutes(12);
    User()->SetBookName("My Book");
    const Stored before = Stored::Now();
    app.Run("tap " + std::string(kDetail) + "/LogoutButton");
    EXPECT_TRUE(Shown(app, kLogin));
    EXPECT_EQ(Message(app, kLogin), "None");
    EXPECT_FALSE(CloudButtonUsable(app));
    EXPECT_FALSE(User()->HasLogin());
    Stored expected = before;
    expected.account = expected.password = "";
    // The book name after a logout is taken from the model, as this test doesn't fix what it
    // becomes. The check that it is no longer "My Book" makes up for that, since the comparison
    // below can't fail on this member.
    expected.bookName = User()->BookName();
    EXPECT_NE(expected.bookName, "My Book");
    EXPECT_EQ(Stored::Now(), expected);
}

// A login the server refused logs out, and leaves the child lock as it was; one that the network
// or the server failed keeps everything stored. Both roads: the automatic login of a visit and a
// login through the form, which types another account than the one stored.
TEST(AccountPanel, EveryFaultOfALoginShowsWhyAndOnlyARefusalForgetsTheAccount) {
    // One fault with the message the form must show for it. If keeps is true the stored settings
    // must come through untouched; if it is false the account must be gone.
    struct Case {
        const char* fault;  // a console line
        const char* message;
        bool keeps;
    };
    const std::vector<Case> cases{
        {"server fault token status 401", "BadCredentials", false},
        {"server fault token err invalid_grant", "BadCredentials", false},
        {"server fault autoLogin err 13", "BadCredentials", false},
        {"server fault token status 500", "Unknown", true},
        {"server fault token status 503", "Unknown", true},
        {"server fault token body malformed", "Unknown", true},
        {"server fault token body empty", "Unknown", true},
        {"server fault autoLogin status 502", "Unknown", true},
        {"server fault getUser body empty", "Unknown", true},
        {"server fault getUser body malformed", "Unknown", true},
        {"server fault token reset", "Unconnected", true},
        {"server fault getUser reset", "Unconnected", true},
        {"server refuse", "Unconnected", true},
    };
    // Every case runs on both roads in an app of its own, so a cleared account or a fault left set
    // can't reach the next case.
    for (const bool form : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(form ? "form: " : "automatic: ") + c.fault);
            AppHarness app(WithStub());
            scene_test::ReachHome(app);
            // Stored only after home was reached, so the first visit had no login to try and the
            // fault below meets the visit under test.
            StoreEverything();
            // The form road opens home without a stored password, so no automatic login runs.
            if (form) User()->SetUserPassword("");
            // Both accounts are valid at the stub, so a failed login can be put down to the fault
            // and not to what was typed or stored.
            app.Run("server account reader reader-pass");
            app.Run("server account kid kid-pass");
            app.Run(c.fault);
            scene_test::Open(app, "Home");
            if (form) {
                // The password goes back in once home is open. The form attempt then starts with a
                // full login for "reader" in the store and "kid" in the fields, which is what lets
                // the checks tell the two apart.
                User()->SetUserPassword("reader-pass");
                TypeLogin(app, "kid", "kid-pass");
                app.Run("tap " + std::string(kLogin) + "/LoginButton");
            }
            // On the form road this comes after the password was put back, so the snapshot holds
            // "reader-pass" and not the empty string used for opening home.
            const Stored before = Stored::Now();
            SettleLogin(app);
            EXPECT_TRUE(Shown(app, kLogin));
            EXPECT_EQ(Message(app, kLogin), c.message);
            EXPECT_FALSE(CloudButtonUsable(app));
            if (c.keeps) {
                EXPECT_EQ(Stored::Now(), before);
            } else {
                // The account is logged out; the child lock stays as it was.
                Stored expected = before;
                expected.account = expected.password = "";
                expected.bookName = User()->BookName();
                EXPECT_EQ(Stored::Now(), expected);
                EXPECT_NE(User()->BookName(), "My Book");
                EXPECT_TRUE(User()->HasLock());
                EXPECT_TRUE(User()->ActiveLock());
            }
            // Once the fault is gone the next visit logs in by itself when the login was kept,
            // with the login stored before the form was typed.
            app.Run("server clear");
            scene_test::Open(app, "Home");
            SettleLogin(app);
            // After a refusal no login is stored, so this visit ends on the form although the
            // fault is gone. That is why keeps also serves as the expected answer here.
            EXPECT_EQ(Shown(app, kDetail), c.keeps);
            if (c.keeps) {
                EXPECT_EQ(scene_test::Get<ui::Text>(app, std::string(kDetail) + "/AccountText").GetText(),
                          "reader");
            }
        }
    }
}

// A parent's login stays stored through a visit offline, whatever is typed into the form then.
TEST(AccountPanel, AFormLoginOfflineLeavesTheStoredLoginAsItWas) {
    AppHarness app(WithStub());
    scene_test::ReachHome(app);
    StoreEverything();
    app.Run("server account reader reader-pass");
    app.Run("server refuse");
    scene_test::Open(app, "Home");
    SettleLogin(app);
    // The automatic login has to have failed before the form is used; otherwise the second
    // "Unconnected" below could belong to the first attempt.
    ASSERT_EQ(Message(app, kLogin), "Unconnected");
    const Stored before = Stored::Now();
    TypeLogin(app, "guess", "a guess");
    app.Run("tap " + std::string(kLogin) + "/LoginButton");
    SettleLogin(app);
    // The stub has no account "guess", yet the answer is not "BadCredentials": the connection is
    // refused before any password can be judged, so nothing may be forgotten.
    EXPECT_EQ(Message(app, kLogin), "Unconnected");
    EXPECT_EQ(Stored::Now(), before);
    app.Run("server clear");
    scene_test::Open(app, "Home");
    SettleLogin(app);
    ASSERT_TRUE(Shown(app, kDetail)) << "online again, the stored login goes through";
    EXPECT_EQ(scene_test::Get<ui::Text>(app, std::string(kDetail) + "/AccountText").GetText(), "reader");
}

TEST(AccountPanel, ASilentServerEndsInTimeoutAndKeepsTheLogin) {
    AppHarness app(WithStub());
    scene_test::ReachHome(app);
    StoreEverything();
    app.Run("server account reader reader-pass");
    const Stored before = Stored::Now();
    app.Run("server fault token silent");
    scene_test::Open(app, "Home");
    // No answer comes, so the connecting panel stays up until the time-out ends it. SettleLogin
    // would not do here, as it runs host frames and gives up after 600 of them by default.
    EXPECT_TRUE(Shown(app, kConnect));
    // On the engine's own clock, past the time-out (the host would wait it out in real time).
    app.Engine().StepSeconds(vexo::project::service::CloudService::Timeout + 1);
    EXPECT_TRUE(Shown(app, kLogin));
    EXPECT_EQ(Message(app, kLogin), "Timeout");
    EXPECT_EQ(Stored::Now(), before);
    app.Run("server clear");
}

TEST(AccountPanel, AFormLoginRefusedShowsWhyAndForgetsWhatWasTyped) {
    AppHarness app(WithStub());
    scene_test::ReachHome(app);
    // No account was registered at the stub, so this login is refused whatever the password.
    TypeLogin(app, "reader", "wrong");
    // Capturing starts before the tap so that the lines of the whole login are searched. The
    // password "wrong" doubles as the marker: a line containing that word fails the test.
    LogCapture log;
    app.Run("tap " + std::string(kLogin) + "/LoginButton");
    SettleLogin(app);
    EXPECT_TRUE(Shown(app, kLogin));
    EXPECT_EQ(Message(app, kLogin), "BadCredentials");
    EXPECT_EQ(scene_test::Get<ui::InputField>(app, std::string(kLogin) + "/AccountInput").Text(), "");
    EXPECT_FALSE(User()->HasLogin());
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("wrong"), std::string::npos) << line;
}

TEST(AccountPanel, ALoginStartedWhileOneRunsIsNotStartedTwice) {
    AppHarness app(WithStub());
    scene_test::ReachHome(app);
    StoreEverything();
    app.Run("server account reader reader-pass");
    // The delayed answer keeps the form login running at the moment the automatic one comes due.
    app.Run("server fault token delay 1");
    scene_test::Open(app, "Read");
    // A plain console line instead of scene_test::Open leaves the waiting to StepUntil below,
    // which stops as soon as the scene is built.
    app.Run("scene Home");
    // A form login in the first frames of the visit; the automatic one, 0.2 s after the start,
    // then finds it running.
    ASSERT_TRUE(app.Engine().StepUntil(
        [&] {
            auto* home = app.Engine().Scenes().GetSceneByName("Home");
            // The null test comes first because the path can't be resolved until the scene is
            // there.
            return home && scene_test::Get<vexo::core::SceneContext>(app, "Home/SceneContext").IsBuilt();
        },
        600));
    scene_test::Get<ui::InputField>(app, std::string(kLogin) + "/AccountInput").SetText("reader");
    scene_test::Get<ui::InputField>(app, std::string(kLogin) + "/PasswordInput").SetText("reader-pass");
    // The fields and the button are driven on the objects themselves, with no engine step in
    // between, so the form login starts ahead of the automatic one.
    scene_test::Get<ui::UIButton>(app, std::string(kLogin) + "/LoginButton").GetButton().OnPointerClick({});
    EXPECT_TRUE(Shown(app, kConnect));
    // Half a second carries the engine past the 0.2 s mark before the outcome is awaited. A second
    // login started there would make the token count 2 instead of 1.
    app.Engine().StepSeconds(0.5);
    SettleLogin(app);
    app.Run("server clear");
    EXPECT_EQ(TokenRequests(app), 1);
    EXPECT_TRUE(Shown(app, kDetail));
}

TEST(AccountPanel, LeavingHomeWhileALoginRunsKeepsTheAppWhole) {
    for (const char* fault : {"server fault token delay 1", "server fault token reset"}) {
        SCOPED_TRACE(fault);
        AppHarness app(WithStub());
        scene_test::ReachHome(app);
        StoreEverything();
        app.Run("server account reader reader-pass");
        const Stored before = Stored::Now();
        app.Run(fault);
        scene_test::Open(app, "Home");
        app.Run("scene Read");
        // Gives the delayed answer, or the reset, time to arrive after home has gone.
        app.Run("wait 3");
        ASSERT_NE(app.Engine().Scenes().GetSceneByName("Read"), nullptr);
        EXPECT_EQ(Stored::Now(), before) << "the outcome reached no panel, so nothing was cleared";
        app.Run("server clear");
        scene_test::Open(app, "Home");
        SettleLogin(app);
        // The login that was abandoned must not block a new one: the next visit starts its own and
        // completes it.
        EXPECT_TRUE(Shown(app, kDetail));
    }
}

TEST(AccountPanel, TheGuestButtonClosesTheRobotAreaAndStoresNothing) {
    AppHarness app(WithStub());
    scene_test::ReachHome(app);
    const Stored before = Stored::Now();
    app.Run("tap " + std::string(kLogin) + "/GuestButton");
    app.Run("wait 1");
    // The graph's node tells which step was taken, and the view's state tells that the area has
    // really finished hiding; the wait before gives it time for that.
    EXPECT_EQ(ui::FlowGraph::Find("HomeGraph")->CurrentNode(), "ShipViewOpen");
    EXPECT_TRUE(scene_test::Get<ui::UIView>(app, kArea).IsHidden());
    EXPECT_EQ(Stored::Now(), before);
    app.Run("tap Home/Canvas/HomeView/RobotButton");
    app.Run("wait 1");
    EXPECT_TRUE(scene_test::Get<ui::UIView>(app, kArea).IsVisible());
    EXPECT_TRUE(Shown(app, kLogin));
}

TEST(AccountPanel, TheLockButtonOpensTheLockPanelOnEntryOrOnSettingAPassword) {
    for (const bool hasLock : {false, true}) {
        SCOPED_TRACE(hasLock ? "lock password stored" : "none stored");
        AppHarness app(WithStub());
        scene_test::ReachHome(app);
        app.Run("server account kid kidpass");
        if (hasLock) User()->SetLockPassword("1234");
        // The lock password was stored after home had opened, so home is opened again for its
        // panels to take it in.
        scene_test::Open(app, "Home");
        TypeLogin(app, "kid", "kidpass");
        app.Run("tap " + std::string(kLogin) + "/LoginButton");
        SettleLogin(app);
        app.Run("tap " + std::string(kDetail) + "/LockButton");
        EXPECT_TRUE(Shown(app, kLock));
        // UserPanel and LockPanel are siblings under RobotArea, so showing one has to hide the
        // other.
        EXPECT_FALSE(Shown(app, "Home/Canvas/HomeView/RobotArea/UserPanel"));
        EXPECT_TRUE(Shown(app, std::string(kLock) + (hasLock ? "/InputPanel" : "/FirstPanel")));
        // Both first panels have a DetailButton of the same name, so the way back is the same with
        // or without a lock password.
        app.Run("tap " + std::string(kLock) + (hasLock ? "/InputPanel" : "/FirstPanel") + "/DetailButton");
        EXPECT_TRUE(Shown(app, "Home/Canvas/HomeView/RobotArea/UserPanel"));
        EXPECT_TRUE(Shown(app, kDetail)) << "back on the details";
    }
}
