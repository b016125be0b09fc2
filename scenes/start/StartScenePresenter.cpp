/*
 * Drives the start screen: Initialize writes the version, wires the start button and the page
 * model, then shows the AR hint popup. The popup's callback launches HintAction, which after a
 * short delay starts the AR engine, initialises the page model and lets CheckLock choose between
 * the lock model and a direct change to "Home". The page model's event in turn writes the app
 * details and the pages to the log.
 */
#include "scenes/start/StartScenePresenter.h"

#include <fmt/format.h>

#include "base/DateTime.h"
#include "base/Log.h"
#include "cloud/service/CloudService.h"
#include "engine/Engine.h"
#include "media/helper/PopupHelper.h"
#include "media/helper/RecordHelper.h"
#include "scenes/start/StartSceneView.h"
#include "shell/project/model/LockModel.h"
#include "shell/project/model/PageModel.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/signal/ProjectSignals.h"
#include "tasks/Waits.h"
#include "tracking/ArEngine.h"

namespace vexo::scene::start {
namespace {

constexpr double HintDelaySeconds = 0.5;

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace

using project::signal::ChangeSceneSignal;

StartScenePresenter::StartScenePresenter(std::shared_ptr<di::SignalBus> signal,
                                         std::shared_ptr<StartSceneView> view,
                                         std::shared_ptr<project::model::LockModel> lockModel,
                                         std::shared_ptr<project::model::UserModel> userModel,
                                         std::shared_ptr<project::model::PageModel> pageModel)
    : PresenterBase(std::move(signal)),
      _view(std::move(view)),
      _lockModel(std::move(lockModel)),
      _userModel(std::move(userModel)),
      _pageModel(std::move(pageModel)) {}

void StartScenePresenter::Initialize() {
    _view->versionLabel->SetText("Version " + engine::Engine::Current().App().Version());

    // Captures the signal bus itself rather than `this`, so the handler needs nothing from the
    // presenter.
    Disposables.Add(_view->startButton->OnButtonClick().Subscribe(
        [signal = Signal](rx::Unit) { signal->Fire(ChangeSceneSignal{"Home"}); }));

    // Subscribed before HintAction calls Init, so the event is not missed. This handler does use
    // `this` and must not outlive the presenter.
    Disposables.Add(_pageModel->OnInitialized().Subscribe([this](rx::Unit) {
        ShowDetail();
        for (const auto& page : _pageModel->Pages()) base::Log::Info(page.ToString());
    }));

    HintContext context{Signal, _lockModel, _userModel, _pageModel};
    helper::PopupHelper::ShowArHintPopup([context] { HintAction(context).Forget(); });
}

// The context is taken by value, so the coroutine keeps its own copy across the wait; a reference
// to the popup callback's capture could dangle by then.
tasks::Task<void> StartScenePresenter::HintAction(HintContext context) {
    auto wait = tasks::Delay(HintDelaySeconds);
    co_await wait;
    // The AR engine does not start by itself with the app.
    tracking::ArEngine::Current().Initialize();
    context.pageModel->Init();
    CheckLock(context);
}

void StartScenePresenter::CheckLock(const HintContext& context) {
    auto& lock = *context.lockModel;
    // With an active lock, Lock is called only if IsLocked and CheckLocked both hold, and Unlock
    // in every other case; no scene change is fired from here on this path.
    if (lock.ActiveLock()) {
        if (lock.IsLocked() && lock.CheckLocked())
            lock.Lock();
        else
            lock.Unlock();
        return;
    }
    auto& user = *context.userModel;
    // Without an active lock the stored state is reset to unlocked, with the unlock time at the
    // earliest date and the locked time at the latest, before the scene change is fired.
    user.SetUnlockTime(base::DateTime::MinValue);
    user.SetLockedTime(base::DateTime::MaxValue);
    user.SetIsLocked(false);
    context.signal->Fire(ChangeSceneSignal{"Home"});
}

void StartScenePresenter::ShowDetail() const {
    const auto& app = engine::Engine::Current().App();
    base::Log::Info("程式名稱:" + app.ProductName());
    base::Log::Info("程式版本:" + app.Version());
    base::Log::Info("產品編號:" + _userModel->ProductNumber());
    base::Log::Info("預設語系:" + _userModel->DefaultLanguage());
    base::Log::Info("預設網域:" + project::service::CloudService::CurrentDomain().ToString());
    base::Log::Info(fmt::format("是否開啟兒童鎖:{0}", BoolText(_userModel->ActiveLock())));
    const bool hasMicrophone = helper::RecordHelper::HasMicrophone();
    base::Log::Info(fmt::format("麥克風設備:{0}", BoolText(hasMicrophone)));
}

}  // namespace vexo::scene::start
