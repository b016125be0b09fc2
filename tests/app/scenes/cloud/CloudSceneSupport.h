#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/HostOptions.h"
#include "app/scenes/SceneTestSupport.h"
#include "di/SignalBus.h"
#include "l10n/LocalizationParamsManager.h"
#include "l10n/Localize.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/PageModel.h"
#include "shell/project/model/UserModel.h"
#include "support/AppHarness.h"
#include "ui/UIView.h"

// Paths and helpers of the cloud scene, for tests that drive the whole app into it.
namespace cloud_scene_test {

using testing_support::AppHarness;
using testing_support::WithStub;

inline constexpr const char* kScene = "Cloud/Canvas/CloudView";
inline constexpr const char* kDetail = "Cloud/Canvas/DetailView";
inline constexpr const char* kUpload = "Cloud/Canvas/UploadView";
inline constexpr const char* kCapture = "Cloud/Canvas/CaptureView";
inline constexpr const char* kModels = "Cloud/CaptureStage/Models";
inline constexpr const char* kPopupUpload = "Popups/Upload";
inline constexpr const char* kAccount = "kid";
inline constexpr const char* kPassword = "kid-pass-5";

inline std::string Row(int page) {
    return std::string(kUpload) + "/PageList/Viewport/Content/PageItem - " + std::to_string(page);
}

inline std::shared_ptr<vexo::project::model::UserModel> User() {
    return scene_test::Project<vexo::project::model::UserModel>();
}
inline std::shared_ptr<vexo::project::model::PageModel> Pages() {
    return scene_test::Project<vexo::project::model::PageModel>();
}
// The cloud scene's own signal bus.
inline std::shared_ptr<di::SignalBus> Bus(AppHarness& app) {
    return scene_test::InScene<di::SignalBus>(app, "Cloud");
}

// Home reached, the stand-in's test account stored as a login would store it.
inline void ReachHomeLoggedIn(AppHarness& app) {
    scene_test::ReachHome(app);
    app.Run(std::string("server account ") + kAccount + " " + kPassword);
    User()->SetUserAccount(kAccount);
    User()->SetUserPassword(kPassword);
}

// The cloud scene opened, showing its landing view.
inline void OpenCloud(AppHarness& app) {
    scene_test::Open(app, "Cloud");
}
// The cloud scene opened and its upload form shown.
inline void OpenForm(AppHarness& app) {
    OpenCloud(app);
    app.Run(std::string("tap ") + kDetail + "/EditButton");
    app.Run("wait 1");
}

inline bool Visible(AppHarness& app, const std::string& path) {
    return scene_test::Get<ui::UIView>(app, path).IsVisible();
}

// The upload popup's title term and message parameter, or empty when it is not there.
inline std::string PopupTitle(AppHarness& app) {
    std::string why;
    auto* title = app::ResolvePath(app.Engine(), std::string(kPopupUpload) + "/Title", why);
    auto* localize = title ? title->GetComponent<l10n::Localize>() : nullptr;
    return localize ? localize->Term() : std::string();
}
inline std::string PopupMessage(AppHarness& app) {
    std::string why;
    auto* message = app::ResolvePath(app.Engine(), std::string(kPopupUpload) + "/Message", why);
    auto* localize = message ? message->GetComponent<l10n::Localize>() : nullptr;
    return localize ? localize->Term() : std::string();
}
inline std::string PopupParameter(AppHarness& app, const std::string& name) {
    std::string why;
    auto* message = app::ResolvePath(app.Engine(), std::string(kPopupUpload) + "/Message", why);
    auto* params = message ? message->GetComponent<l10n::LocalizationParamsManager>() : nullptr;
    return params ? params->GetParameterValue(name).value_or("") : std::string();
}

inline constexpr const char* kContinueTerm = "popup/upload/text/continue";

// Runs frames (paced by the stand-in's answers) until the upload popup asks to continue, at most
// `seconds`; true when it does.
inline bool SettleUpload(AppHarness& app, double seconds = 20) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (PopupMessage(app) == kContinueTerm) return true;
        app.Host().RunFrame();
    }
    return PopupMessage(app) == kContinueTerm;
}

// Starts the upload from the form as the user does: the upload button, then yes.
inline void StartUpload(AppHarness& app) {
    app.Run(std::string("tap ") + kUpload + "/UploadButton");
    app.Run("wait 0.5");
    app.Run("tap Popups/DialogCloudTwo/Buttons/Yes");
    // The button's action comes a frame after the tap; the upload popup then starts showing.
    app.Run("frames 2");
}

}  // namespace cloud_scene_test
