#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "os/Gallery.h"
#include "os/Permission.h"
#include "rx/Observable.h"
#include "rx/Subject.h"
#include "tasks/Task.h"

namespace vexo::Project {

// Checks the camera, microphone and gallery permissions, asking the system for the missing
// ones, and reports after each check whether one is still missing. On a platform other than
// Android and iOS the answers the scene assembly sets stand in for the system.
class PermissionRequester : public engine::Component {
public:
    explicit PermissionRequester(engine::SceneObject& owner) : Component(owner) {}

    // Set by the scene assembly: the answers off the phone.
    bool editorCameraPermission = true;
    bool editorMicrophonePermission = true;
    bool editorGalleyPermission = true;

    // One value after each check: true when at least one of the four permissions is missing.
    rx::Observable<bool> OnHasAllPermissions() const { return _hasAllPermissions.AsObservable(); }
    // Checks camera, microphone, gallery read and gallery write in this order, asking for what is
    // missing, then emits on OnHasAllPermissions.
    tasks::Task<void> CheckAllPermissions();
    // Opens the app's page of the system settings.
    void OpenSettings();
    void Quit();

    void OnApplicationFocus(bool hasFocus) override;

private:
    // What differs between the camera and the microphone checks.
    struct DeviceCheck {
        const char* checkLog;
        os::Permission permission;
        bool editorAnswer;
        const char* deviceLog;
        std::vector<std::string> (*devices)();
    };

    tasks::Task<bool> RequestDevice(DeviceCheck check);
    bool RequestGallery(os::GalleryAccess access) const;
    // Waits for the system dialog: until focus comes back or 0.5 s of frame time have passed.
    tasks::Task<void> WaitForPermission(std::string androidName);
    tasks::Task<void> WaitForAuthorization(os::Permission permission);
    tasks::Task<void> WaitWhileRequesting();
    tasks::Task<void> FocusHandler(bool hasFocus);
    void StartRoutine(tasks::Task<void> routine);

    rx::Subject<bool> _hasAllPermissions;
    bool _isRequesting = false;
    // Routines run on the frame loop and end with the component.
    std::vector<tasks::Task<void>> _routines;
};

}  // namespace vexo::Project
