/*
 * Runs the start-up as coroutines: Start launches Chain, whose permission check is answered in
 * OnHasAllPermissions, and that either puts up the popup or launches LoadRoutine. When focus
 * returns after a trip to the settings, FocusHandler repeats the check and the answer arrives at
 * the same handler. _isOpenSettings links the popup's button with FocusHandler, and _routines owns
 * the running coroutines.
 */
#include "scenes/splash/SplashView.h"

#include <algorithm>
#include <exception>

#include "base/Log.h"
#include "engine/Engine.h"
#include "rx-engine/AddTo.h"
#include "shell/project/ObbExtractor.h"
#include "shell/project/PermissionRequester.h"
#include "tasks/Waits.h"
#include "tween/To.h"

namespace vexo::project {
namespace {

constexpr const char* StartSceneName = "Start";
constexpr double ChainStepSeconds = 1.0;
constexpr double FadeSeconds = 0.4;
constexpr double UnloadDelaySeconds = 1.0;
// A load held back before activation stops at this progress.
constexpr float ReadyProgress = 0.9f;

// An error that ends a routine reaches the engine log.
tasks::Task<void> Logged(tasks::Task<void> routine) {
    // StartRoutine does not await what it starts, so an error has to be logged here. Exceptions
    // not derived from std::exception still pass through.
    try {
        co_await std::move(routine);
    } catch (const std::exception& e) {
        base::Log::Error(e.what());
    }
}

}  // namespace

SplashView::SplashView(engine::SceneObject& owner, Project::ObbExtractor& obbExtractor_,
                       Project::PermissionRequester& permissionRequester_, ui::UIView& view_,
                       ui::CanvasGroup& content_)
    : Component(owner),
      obbExtractor(obbExtractor_),
      permissionRequester(permissionRequester_),
      view(view_),
      content(content_) {}

void SplashView::Start() {
    StartRoutine(Chain());
}

tasks::Task<void> SplashView::Chain() {
    auto firstWait = tasks::Delay(ChainStepSeconds);
    co_await firstWait;

    if (engine::Engine::Current().App().Platform() == engine::RuntimePlatform::Android) {
        auto extract = obbExtractor->Extract();
        co_await extract;
    }

    // Subscribed before the first check below, so that its answer finds a listener.
    rx::AddTo(permissionRequester->OnHasAllPermissions().Subscribe(
                  [this](bool missing) { OnHasAllPermissions(missing); }),
              GameObject());

    auto secondWait = tasks::Delay(ChainStepSeconds);
    co_await secondWait;

    _isOpenSettings = false;
    auto check = permissionRequester->CheckAllPermissions();
    co_await check;
}

// The flag runs against the method's name: false means that everything is granted and loading may
// start.
void SplashView::OnHasAllPermissions(bool missing) {
    if (!missing) {
        if (_popup) _popup->Hide(false);
        StartRoutine(LoadRoutine());
        return;
    }
    // A repeated check that fails again keeps the popup already on screen instead of stacking a
    // second one.
    if (_popup) return;
    _popup = helper::PopupHelper::ShowPermissionPopup([this] {
        _isOpenSettings = true;
        if (permissionRequester) permissionRequester->OpenSettings();
    });
}

void SplashView::OnApplicationFocus(bool hasFocus) {
    StartRoutine(FocusHandler(hasFocus));
}

tasks::Task<void> SplashView::FocusHandler(bool hasFocus) {
    auto next = tasks::NextFrame();
    co_await next;
    // Back from the system settings: check again (iOS ends the app when a permission changes
    // there, so it is not checked again on iOS).
    if (!_isOpenSettings || !hasFocus) co_return;
    if (engine::Engine::Current().App().Platform() == engine::RuntimePlatform::IPhonePlayer) co_return;
    // Cleared before the check, so one trip to the settings leads to one new check, however many
    // focus events follow.
    _isOpenSettings = false;
    auto check = permissionRequester->CheckAllPermissions();
    co_await check;
}

tasks::Task<void> SplashView::LoadRoutine() {
    auto& scenes = engine::Engine::Current().Scenes();
    // Taken before the additive load, so it still refers to the splash when the unload comes,
    // whichever scene is active by then.
    engine::Scene* splash = scenes.ActiveScene();
    auto load = scenes.LoadSceneAsync(StartSceneName, engine::LoadSceneMode::Additive);
    load->SetAllowSceneActivation(false);

    while (_displayProgress < 100) {
        auto endOfFrame = tasks::EndOfFrame();
        co_await endOfFrame;
        const float progress = load->Progress();
        // A progress of 0.5 gives a target of 50, and from 0.9 on the target is 100, as the
        // held-back load would never report more. Counting from 0 by one a frame, the loop takes
        // at least 100 frames even if the load is instant.
        _toProgress = progress >= ReadyProgress ? 100 : static_cast<int>(progress * 100);
        if (_displayProgress < _toProgress) ++_displayProgress;
    }

    load->SetAllowSceneActivation(true);
    if (content) {
        // The tween works on its own Ref and tests it at every step, so it does not depend on this
        // component or on the group still existing.
        engine::Ref<ui::CanvasGroup> group = content;
        tween::To<float>([group] { return group ? group->Alpha() : 0.f; },
                         [group](float alpha) {
                             if (group) group->SetAlpha(alpha);
                         },
                         0.f, FadeSeconds)
            .SetTarget(*group);
    }
    if (view) view->Hide(false);
    // The wait of 1.0 seconds outlasts the fade of 0.4, so the splash is not unloaded in mid-fade.
    auto wait = tasks::Delay(UnloadDelaySeconds);
    co_await wait;

    if (splash) scenes.UnloadSceneAsync(*splash);
}

void SplashView::StartRoutine(tasks::Task<void> routine) {
    // Finished routines are dropped on the next start, so no routine has to erase itself from the
    // list while it runs.
    std::erase_if(_routines, [](const tasks::Task<void>& t) { return t.IsDone(); });
    auto logged = Logged(std::move(routine));
    logged.Start();
    _routines.push_back(std::move(logged));
}

}  // namespace vexo::project
