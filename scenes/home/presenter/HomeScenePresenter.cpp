/*
 * Starts the home music, then sets up its stop on disposal, the wheel's scene changes and a
 * one-shot login check. A scene name from the wheel goes through OnLoadScene, which stops the
 * music and fires ChangeSceneSignal. The subscriptions live in Disposables, as their callbacks use
 * this presenter.
 */
#include "scenes/home/presenter/HomeScenePresenter.h"

#include "di/SignalBus.h"
#include "rx-engine/Timers.h"
#include "scenes/home/view/HomeSceneView.h"
#include "scenes/home/view/WheelView.h"
#include "shell/core/SoundNames.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/signal/ProjectSignals.h"
#include "ui/SoundController.h"
#include "ui/SoundManager.h"

namespace vexo::scene::home {

HomeScenePresenter::HomeScenePresenter(std::shared_ptr<di::SignalBus> signal,
                                       std::shared_ptr<HomeSceneView> homeSceneView,
                                       std::shared_ptr<project::model::UserModel> userModel)
    : PresenterBase(std::move(signal)),
      _homeSceneView(std::move(homeSceneView)),
      _userModel(std::move(userModel)) {}

void HomeScenePresenter::Initialize() {
    // Must come before the two steps that follow: the disposable copies this pointer and
    // OnLoadScene calls through it.
    _homeMusic = ui::SoundManager::Instance().Play(core::SoundData::Music, core::Music::HomeMusic);
    // Leaving home any other way (the child lock, a scene change from elsewhere) also ends the
    // music, so that coming back never plays it twice.
    Disposables.Add(rx::Disposable::Create([music = _homeMusic] { music->Stop(); }));
    Disposables.Add(_homeSceneView->wheelView->OnLoadScene().Subscribe(
        [this](const std::string& name) { OnLoadScene(name); }));
    // HasLogin is read when the timer fires, 0.2 seconds after this call, not when the
    // subscription is made.
    Disposables.Add(rx::Timer(NotLoginDelaySeconds).Subscribe([this](long) {
        if (!_userModel->HasLogin()) _homeSceneView->SendNotLoginEvent();
    }));
}

// On this path Stop is called here, and again when the disposable made in Initialize runs.
void HomeScenePresenter::OnLoadScene(const std::string& sceneName) {
    _homeMusic->Stop();
    Signal->Fire(project::signal::ChangeSceneSignal{sceneName});
}

}  // namespace vexo::scene::home
