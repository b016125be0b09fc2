/*
 * Runs permission requests through a test engine and checks which answer comes, in which frame,
 * and when the app loses and regains focus. The fixture logs focus changes and hands out callbacks
 * that stamp each answer with its frame, so a test sets up the device, makes requests, steps the
 * engine and compares the two logs. The device settings decide how a dialog ends: after Deny the
 * user refuses, while SetGranted with false alone leaves a user who agrees. The last test restarts
 * the engine to tell what belongs to the device from what belongs to the running app.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "os/DeviceSettings.h"
#include "os/Permissions.h"
#include "os/SystemDialog.h"
#include "support/TestEngine.h"

using os::AndroidPermission;
using os::Permission;
using os::Permissions;
using testing_support::TestEngine;

namespace {

// Records the focus changes the app sees and the answers it gets, by frame.
class PermissionsTest : public ::testing::Test {
protected:
    PermissionsTest() {
        _focus = t->App().OnFocusChanged().Subscribe(
            [this](const bool& focused) { focus.emplace_back(t->GetTime().frameCount(), focused); });
    }
    // Ends the subscription before any member goes: focus is destroyed ahead of t, so a focus
    // change raised while the engine shuts down could otherwise write to a dead vector.
    ~PermissionsTest() override { _focus.Dispose(); }

    // Each entry joins name, outcome and frame, as in "android.permission.CAMERA denied@3", so one
    // comparison checks order, result and timing. The callbacks capture the fixture and must not
    // outlive it.
    os::PermissionCallbacks Recording() {
        return {[this](const std::string& name) { answers.push_back(name + " granted@" + Frame()); },
                [this](const std::string& name) { answers.push_back(name + " denied@" + Frame()); }};
    }
    std::string Frame() { return std::to_string(t->GetTime().frameCount()); }
    os::DeviceSettings& Settings() { return os::DeviceSettings::Of(t->GetDevice()); }

    TestEngine t;
    std::vector<std::pair<long, bool>> focus;
    std::vector<std::string> answers;

private:
    rx::Disposable _focus;
};

}  // namespace

TEST(Permission, NamesMapBothWays) {
    const std::vector<std::tuple<Permission, std::string, std::string>> cases{
        {Permission::Camera, "android.permission.CAMERA", "camera"},
        {Permission::Microphone, "android.permission.RECORD_AUDIO", "microphone"},
        {Permission::GalleryRead, "android.permission.READ_EXTERNAL_STORAGE", "gallery-read"},
        {Permission::GalleryWrite, "android.permission.WRITE_EXTERNAL_STORAGE", "gallery-write"},
    };
    for (const auto& [p, android, session] : cases) {
        EXPECT_EQ(os::AndroidName(p), android);
        EXPECT_EQ(os::FromAndroidName(android), p);
        EXPECT_EQ(os::SessionName(p), session);
        EXPECT_EQ(os::ParseSessionName(session), p);
    }
    EXPECT_EQ(os::FromAndroidName("android.permission.INTERNET"), std::nullopt);
    // "gallery" begins two session names but equals neither, so matching by prefix would fail
    // here.
    EXPECT_EQ(os::ParseSessionName("gallery"), std::nullopt);
}

TEST_F(PermissionsTest, DeniedRequestShowsTheDialogWhichTakesFocusAndSaysNo) {
    Settings().Deny(Permission::Camera);
    EXPECT_FALSE(Permissions::HasUserAuthorizedPermission(AndroidPermission::Camera));
    // A permission that no test has touched is held, so refusing the camera leaves the microphone
    // alone.
    EXPECT_TRUE(Permissions::HasUserAuthorizedPermission(AndroidPermission::Microphone));

    Permissions::RequestUserPermission(AndroidPermission::Camera, Recording());
    // The dialog is open as soon as the request returns, one frame before the app hears that it
    // lost focus.
    EXPECT_TRUE(os::SystemDialog::IsOpen());
    EXPECT_EQ(os::SystemDialog::Showing(), Permission::Camera);
    t.Step(5);
    // Focus lost in the next frame, the answer three frames after the request, focus back after.
    EXPECT_EQ(focus, (std::vector<std::pair<long, bool>>{{1, false}, {4, true}}));
    EXPECT_EQ(answers, std::vector<std::string>{"android.permission.CAMERA denied@3"});
    EXPECT_FALSE(Permissions::HasUserAuthorizedPermission(AndroidPermission::Camera));
    EXPECT_FALSE(os::SystemDialog::IsOpen());
    EXPECT_EQ(os::SystemDialog::ShownCount(), 1);

    // Granted in the settings: held at once, and a request is answered without a dialog.
    Settings().Grant(Permission::Camera);
    EXPECT_TRUE(Permissions::HasUserAuthorizedPermission(AndroidPermission::Camera));
    focus.clear();
    answers.clear();
    Permissions::RequestUserPermission(AndroidPermission::Camera, Recording());
    EXPECT_FALSE(os::SystemDialog::IsOpen());
    t.Step(5);
    EXPECT_TRUE(focus.empty());
    // The first part ended in frame 5, so 6 is the frame after the request: even an answer that
    // needs no dialog is not given inside the call.
    EXPECT_EQ(answers, std::vector<std::string>{"android.permission.CAMERA granted@6"});
    EXPECT_EQ(os::SystemDialog::ShownCount(), 1);
}

TEST_F(PermissionsTest, DialogThatSaysYesGrantsBeforeFocusReturns) {
    Settings().SetGranted(Permission::Microphone, false);  // not yet asked; the user will agree
    std::optional<bool> heldOnFocus;
    // Asks at the moment focus returns, because an app may check its permissions again right then
    // and must already find the new state.
    auto sub = t->App().OnFocusChanged().Subscribe([&](const bool& focused) {
        if (focused) heldOnFocus = Permissions::HasUserAuthorizedPermission(AndroidPermission::Microphone);
    });
    Permissions::RequestUserPermission(AndroidPermission::Microphone, Recording());
    t.Step(5);
    EXPECT_EQ(answers, std::vector<std::string>{"android.permission.RECORD_AUDIO granted@3"});
    // An unset optional does not equal true, so this also fails if focus never came back.
    EXPECT_EQ(heldOnFocus, true);
    EXPECT_TRUE(Settings().IsGranted(Permission::Microphone));
    sub.Dispose();
}

TEST_F(PermissionsTest, RequestsWhileADialogShowsWaitTheirTurn) {
    Settings().Deny(Permission::Camera);
    Settings().SetGranted(Permission::Microphone, false);
    Permissions::RequestUserPermission(AndroidPermission::Camera, Recording());
    Permissions::RequestUserPermission(AndroidPermission::Microphone, Recording());
    // This name maps to no Permission, so it is refused in the next frame without a dialog and
    // without waiting behind the two requests before it.
    Permissions::RequestUserPermission("android.permission.INTERNET", Recording());
    t.Step(8);
    EXPECT_EQ(answers, (std::vector<std::string>{"android.permission.INTERNET denied@1",
                                                 "android.permission.CAMERA denied@3",
                                                 "android.permission.RECORD_AUDIO granted@6"}));
    // The second dialog runs as if asked for in frame 3, when the first was answered: focus
    // returns and is lost again in 4, the answer comes in 3 + 3 = 6, and focus is back in 7.
    EXPECT_EQ(focus, (std::vector<std::pair<long, bool>>{{1, false}, {4, true}, {4, false}, {7, true}}));
    EXPECT_EQ(os::SystemDialog::ShownCount(), 2);
}

TEST_F(PermissionsTest, AuthorizationStreamCompletesWithTheAnswer) {
    Settings().Deny(Permission::Camera);
    auto request = Permissions::RequestUserAuthorization(Permission::Camera);
    std::vector<std::string> early;
    auto sub =
        request.Subscribe([&](const bool& yes) { early.push_back(yes ? "yes@" + Frame() : "no@" + Frame()); },
                          {}, [&] { early.push_back("done"); });
    t.Step(5);
    EXPECT_EQ(early, (std::vector<std::string>{"no@3", "done"}));
    EXPECT_EQ(focus.size(), 2u);
    // A subscriber after the answer hears it at once.
    std::optional<bool> late;
    request.Subscribe([&](const bool& yes) { late = yes; });
    EXPECT_EQ(late, false);

    Settings().Grant(Permission::Camera);
    EXPECT_TRUE(Permissions::HasUserAuthorization(Permission::Camera));
    std::optional<bool> granted;
    Permissions::RequestUserAuthorization(Permission::Camera).Subscribe([&](const bool& yes) {
        granted = yes;
    });
    // This tests whether the optional is set, not the answer in it: nothing may arrive before a
    // frame has passed.
    EXPECT_FALSE(granted);
    t.Step();
    EXPECT_EQ(granted, true);
    sub.Dispose();
}

TEST(DeviceSettings, OutliveARestartButAnOpenDialogDoesNot) {
    TestEngine t;
    os::DeviceSettings::Of(t->GetDevice()).Deny(Permission::GalleryWrite);
    os::DeviceSettings::Of(t->GetDevice()).Deny(Permission::Camera);
    Permissions::RequestUserPermission(AndroidPermission::Camera);
    // One frame lets the open dialog take the focus, so the restart happens in the middle of a
    // request.
    t.Step();
    t.Restart();
    EXPECT_FALSE(os::SystemDialog::IsOpen());
    // The count starts again with the engine, unlike the settings checked next.
    EXPECT_EQ(os::SystemDialog::ShownCount(), 0);
    EXPECT_FALSE(os::DeviceSettings::Current().IsGranted(Permission::GalleryWrite));
    EXPECT_FALSE(os::DeviceSettings::Current().DialogAnswer(Permission::Camera));
    EXPECT_TRUE(os::DeviceSettings::Current().IsGranted(Permission::Microphone));
    t.Step(5);
    EXPECT_TRUE(t->App().IsFocused());
}
