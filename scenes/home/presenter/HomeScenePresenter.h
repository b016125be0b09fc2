#pragma once

#include <memory>
#include <string>

#include "shell/core/PresenterBase.h"

namespace ui {
class SoundController;
}

namespace vexo::project::model {
class UserModel;
}

namespace vexo::scene::home {

class HomeSceneView;

// The home scene's start: the home music, the scene change chosen on the menu wheel, and the
// "NotLogin" event shortly after the scene opens when no login is stored.
class HomeScenePresenter : public core::PresenterBase {
public:
    static constexpr double NotLoginDelaySeconds = 0.2;

    HomeScenePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<HomeSceneView> homeSceneView,
                       std::shared_ptr<project::model::UserModel> userModel);

    void Initialize() override;

private:
    void OnLoadScene(const std::string& sceneName);

    std::shared_ptr<HomeSceneView> _homeSceneView;
    std::shared_ptr<project::model::UserModel> _userModel;
    // Kept so that leaving through the wheel stops the music.
    std::shared_ptr<ui::SoundController> _homeMusic;
};

}  // namespace vexo::scene::home
