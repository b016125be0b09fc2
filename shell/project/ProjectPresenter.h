#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "shell/core/PresenterBase.h"
#include "tasks/Task.h"
#include "ui/UIPopup.h"

namespace ui {
class Canvas;
}

namespace vexo::project {

namespace model {
class ProjectModel;
class UserModel;
}  // namespace model

namespace signal {
struct ChangeSceneSignal;
}

// The presenter that lives for the whole run: the one road by which scenes change (the
// "Transition" popup, then the scene "Loading", then the target), the "Quit" popup on the back
// key, the focus, pause and quit logs, and the in-game debug console with its hot corner.
class ProjectPresenter : public core::PresenterBase {
public:
    ProjectPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<model::ProjectModel> projectModel,
                     std::shared_ptr<model::UserModel> userModel);

    // The scene the loading scene is to load; empty until the first change (per run).
    static std::optional<std::string>& NextSceneName();

    void Initialize() override;
    void Quit();

private:
    void SetUpDebugConsole();
    void OnChangeScene(const signal::ChangeSceneSignal& signal);
    void OnBackKey();
    void OnHotCornerPress();
    void OnBurstEnded();
    static tasks::Task<void> FocusHandler(bool hasFocus, std::shared_ptr<di::SignalBus> signal);

    std::shared_ptr<model::ProjectModel> _projectModel;
    std::shared_ptr<model::UserModel> _userModel;
    engine::Ref<ui::UIPopup> _quitPopup;
    engine::Ref<ui::UIPopup> _transitionPopup;
    engine::Ref<ui::Canvas> _consoleCanvas;
    engine::Rect _hotCorner;
    int _burstPresses = 0;
    rx::SerialDisposable _burstTimer;
};

}  // namespace vexo::project
