#pragma once

#include <string>

#include "app/HostOptions.h"
#include "app/scenes/SceneTestSupport.h"
#include "cloud/service/CloudService.h"
#include "engine/SceneObject.h"
#include "shell/core/PanelBase.h"
#include "shell/project/model/UserModel.h"
#include "support/AppHarness.h"
#include "tools/stub-server/StubServer.h"
#include "ui/UIButton.h"

// Paths and helpers of the home scene's robot area, for tests that drive the whole app.
namespace home_test {

using testing_support::AppHarness;
using testing_support::WithStub;

inline constexpr const char* kArea = "Home/Canvas/HomeView/RobotArea";
inline constexpr const char* kLogin = "Home/Canvas/HomeView/RobotArea/UserPanel/LoginPanel";
inline constexpr const char* kDetail = "Home/Canvas/HomeView/RobotArea/UserPanel/DetailPanel";
inline constexpr const char* kConnect = "Home/Canvas/HomeView/RobotArea/UserPanel/ConnectPanel";
inline constexpr const char* kLock = "Home/Canvas/HomeView/RobotArea/LockPanel";
inline constexpr const char* kCloudButton = "Home/Canvas/HomeView/Wheel/Button-Cloud";

inline std::shared_ptr<vexo::project::model::UserModel> User() {
    return scene_test::Project<vexo::project::model::UserModel>();
}

// Whether the panel at `path` is the one shown among its siblings.
inline bool Shown(AppHarness& app, const std::string& path) {
    return scene_test::Get<vexo::core::PanelBase>(app, path).DebugState() == "panel=Shown";
}

// The one shown message child of the container at `path` ("None" when none is).
inline std::string Message(AppHarness& app, const std::string& path) {
    std::string shown = "None";
    for (auto* child : scene_test::Find(app, path + "/Messages").Children())
        if (child->ActiveSelf()) shown = child->Name();
    return shown;
}

inline bool CloudButtonUsable(AppHarness& app) {
    return scene_test::Get<ui::UIButton>(app, kCloudButton).Interactable();
}

inline void TypeLogin(AppHarness& app, const std::string& account, const std::string& password) {
    app.Run("type " + std::string(kLogin) + "/AccountInput \"" + account + "\"");
    app.Run("type " + std::string(kLogin) + "/PasswordInput \"" + password + "\"");
}

// Runs frames until no login runs (the stand-in answered), at most `seconds`.
inline void SettleLogin(AppHarness& app, double seconds = 10) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames && (Shown(app, kConnect) || i < 30); ++i) app.Host().RunFrame();
}

}  // namespace home_test
