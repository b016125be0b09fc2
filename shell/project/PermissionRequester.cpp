/*
 * Asks for camera, microphone and gallery permissions in turn and logs each answer. Camera and
 * microphone go through RequestDevice, which asks only when the permission is missing, waits, and
 * then reads the permission again. The wait hangs on the shared flag _isRequesting: a request
 * raises it, and either regained focus or a timeout lowers it. Gallery permissions are answered
 * directly, without that wait. Off the phone the editor fields supply the answers.
 */
#include "shell/project/PermissionRequester.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Microphone.h"
#include "os/Permissions.h"
#include "tasks/RxBridge.h"
#include "tasks/Waits.h"
#include "tracking/CameraDevices.h"

namespace vexo::Project {
namespace {

// Limits only the wait on the flag; on iOS the time spent awaiting the authorization answer comes
// before it.
constexpr double RequestTimeoutSeconds = 0.5;

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

const char* StateName(os::GalleryPermission state) {
    switch (state) {
        case os::GalleryPermission::Denied:
            return "Denied";
        case os::GalleryPermission::Granted:
            return "Granted";
        case os::GalleryPermission::ShouldAsk:
            return "ShouldAsk";
    }
    return "Unknown";
}

engine::RuntimePlatform Platform() {
    return engine::Engine::Current().App().Platform();
}

bool OnPhone() {
    return Platform() == engine::RuntimePlatform::Android ||
           Platform() == engine::RuntimePlatform::IPhonePlayer;
}

}  // namespace

// The steps are awaited one at a time because the camera and microphone requests share one flag;
// overlapping them would let the end of one wait release the other. A refusal does not cut the
// sequence short, so the later permissions are still asked for.
tasks::Task<void> PermissionRequester::CheckAllPermissions() {
    auto cameraRequest = RequestDevice({"檢查相機權限", os::Permission::Camera, editorCameraPermission,
                                        "相機: ", &tracking::CameraDevices::Names});
    const bool camera = co_await std::move(cameraRequest);
    base::Log::Info(fmt::format("相機權限: {0}", BoolText(camera)));

    auto microphoneRequest =
        RequestDevice({"檢查麥克風權限", os::Permission::Microphone, editorMicrophonePermission,
                       "麥克風: ", &engine::Microphone::Devices});
    const bool microphone = co_await std::move(microphoneRequest);
    base::Log::Info(fmt::format("麥克風權權限: {0}", BoolText(microphone)));

    // Read and write access are separate requests, and each may prompt on its own.
    const bool galleryRead = RequestGallery(os::GalleryAccess::Read);
    base::Log::Info(fmt::format("相簿讀取權限: {0}", BoolText(galleryRead)));
    const bool galleryWrite = RequestGallery(os::GalleryAccess::Write);
    base::Log::Info(fmt::format("相簿儲存權限: {0}", BoolText(galleryWrite)));

    _hasAllPermissions.OnNext(!(camera && microphone && galleryRead && galleryWrite));
}

tasks::Task<bool> PermissionRequester::RequestDevice(DeviceCheck check) {
    base::Log::Info(check.checkLog);
    // This value stands only off the phone; both phone branches overwrite it with what the system
    // reports.
    bool granted = check.editorAnswer;
    if (Platform() == engine::RuntimePlatform::IPhonePlayer) {
        if (!os::Permissions::HasUserAuthorization(check.permission)) {
            auto wait = WaitForAuthorization(check.permission);
            co_await wait;
        }
        // The permission is read again after the wait, since the wait can also end by timeout and
        // carries no answer itself.
        granted = os::Permissions::HasUserAuthorization(check.permission);
    } else if (Platform() == engine::RuntimePlatform::Android) {
        const std::string name(os::AndroidName(check.permission));
        if (!os::Permissions::HasUserAuthorizedPermission(name)) {
            auto wait = WaitForPermission(name);
            co_await wait;
        }
        granted = os::Permissions::HasUserAuthorizedPermission(name);
    }
    // Off the phone the devices are listed whatever the editor answer is.
    if (granted || !OnPhone())
        for (const auto& device : check.devices()) base::Log::Info(check.deviceLog + device);
    co_return granted;
}

bool PermissionRequester::RequestGallery(os::GalleryAccess access) const {
    base::Log::Info("檢查相簿權限");
    // Off the phone one editor field answers for both read and write access.
    if (!OnPhone()) return editorGalleyPermission;
    auto state = os::Gallery::CheckPermission(access);
    base::Log::Info(StateName(state));
    // Only ShouldAsk leads to a request. Denied is returned as a refusal without asking again.
    if (state == os::GalleryPermission::ShouldAsk) {
        state = os::Gallery::RequestPermission(access);
        base::Log::Info(StateName(state));
    }
    return state == os::GalleryPermission::Granted;
}

tasks::Task<void> PermissionRequester::WaitForPermission(std::string androidName) {
    // The flag goes up before the request, so that the wait below does not return at once.
    _isRequesting = true;
    os::Permissions::RequestUserPermission(androidName);
    auto wait = WaitWhileRequesting();
    co_await wait;
}

tasks::Task<void> PermissionRequester::WaitForAuthorization(os::Permission permission) {
    _isRequesting = true;
    // The system's answer is awaited first, then the flag. Nothing here lowers the flag, so unless
    // the focus handler already has, the second wait lasts until it does or the timeout passes.
    auto answer = tasks::ToTask(os::Permissions::RequestUserAuthorization(permission));
    co_await answer;
    auto wait = WaitWhileRequesting();
    co_await wait;
}

tasks::Task<void> PermissionRequester::WaitWhileRequesting() {
    double elapsed = 0;
    while (true) {
        if (!_isRequesting) co_return;
        // With frames of 0.2 seconds the checks see 0, 0.2, 0.4 and 0.6, so the wait gives up at
        // the fourth check, after three frames. Lowering the flag here leaves it clear for the
        // next request.
        if (elapsed > RequestTimeoutSeconds) {
            _isRequesting = false;
            co_return;
        }
        elapsed += engine::Engine::Current().GetTime().deltaTime();
        auto next = tasks::NextFrame();
        co_await next;
    }
}

void PermissionRequester::OpenSettings() {
    base::Log::Info("開啟設定畫面");
    // Where the settings cannot be opened, the only effect is an error in the log.
    if (os::Gallery::CanOpenSettings())
        os::Gallery::OpenSettings();
    else
        base::Log::Error("無法開啟設定畫面");
}

void PermissionRequester::Quit() {
    engine::Engine::Current().App().Quit();
}

void PermissionRequester::OnApplicationFocus(bool hasFocus) {
    // The focus callback is not a coroutine, so the handler is started as a routine and not
    // awaited.
    StartRoutine(FocusHandler(hasFocus));
}

tasks::Task<void> PermissionRequester::FocusHandler(bool hasFocus) {
    // The flag is read one frame after the focus event, not at the event itself. Losing focus
    // changes nothing, so a dialog that takes focus away does not end the wait.
    auto next = tasks::NextFrame();
    co_await next;
    // The system dialog has handed focus back.
    if (_isRequesting && hasFocus) _isRequesting = false;
}

void PermissionRequester::StartRoutine(tasks::Task<void> routine) {
    // Finished routines are dropped on each start, so repeated focus changes do not pile up
    // completed tasks. The new one is stored because it may still be waiting for its next frame.
    std::erase_if(_routines, [](const tasks::Task<void>& t) { return t.IsDone(); });
    routine.Start();
    _routines.push_back(std::move(routine));
}

}  // namespace vexo::Project
