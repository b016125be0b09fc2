#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "media/helper/PopupHelper.h"
#include "tasks/Task.h"
#include "ui/CanvasGroup.h"
#include "ui/UIView.h"

namespace vexo::Project {
class ObbExtractor;
class PermissionRequester;
}  // namespace vexo::Project

namespace vexo::project {

// Drives the start-up chain of the first scene: copies the AR data sets (Android), makes sure
// every permission is granted (keeping the "Permission" popup up while one is missing), then
// loads the start scene behind the splash, lets it appear once it is ready and the progress
// counter has run to 100, fades the splash out and unloads it.
class SplashView : public engine::Component {
public:
    SplashView(engine::SceneObject& owner, Project::ObbExtractor& obbExtractor_,
               Project::PermissionRequester& permissionRequester_, ui::UIView& view_,
               ui::CanvasGroup& content_);

    // Set by the scene assembly.
    engine::Ref<Project::ObbExtractor> obbExtractor;
    engine::Ref<Project::PermissionRequester> permissionRequester;
    engine::Ref<ui::UIView> view;
    engine::Ref<ui::CanvasGroup> content;

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    // The progress counter, which rises by at most one a frame toward the load's progress.
    int DisplayProgress() const { return _displayProgress; }

private:
    tasks::Task<void> Chain();
    void OnHasAllPermissions(bool missing);
    tasks::Task<void> FocusHandler(bool hasFocus);
    tasks::Task<void> LoadRoutine();
    void StartRoutine(tasks::Task<void> routine);

    helper::PopupHelper::Popup _popup;
    int _displayProgress = 0;
    int _toProgress = 0;
    bool _isOpenSettings = false;
    // Routines run on the frame loop and end with the component.
    std::vector<tasks::Task<void>> _routines;
};

}  // namespace vexo::project
