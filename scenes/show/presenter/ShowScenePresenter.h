#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"
#include "tracking/ArEngine.h"

namespace vexo::Scene::Show {

class ShowSceneView;

// The start gate: each time the scene opens, once the AR engine has started the tracker is
// stopped and the tracking tip shown; its confirm button shows the scene's view and starts the
// tracker. The tracker is also stopped while the match game or the greeting card is open.
class ShowScenePresenter : public core::PresenterBase {
public:
    ShowScenePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<ShowSceneView> showSceneView);

    void Initialize() override;
    void Dispose() override;

private:
    void OnStarted();
    void StopTracker();
    void StartTracker();

    std::shared_ptr<ShowSceneView> _showSceneView;
    // The AR engine of the engine the presenter is made in.
    tracking::ArEngine& _ar;
    tracking::ArEngine::HandlerId _startedHandler = 0;
    bool _registering = false;
    bool _heardStarted = false;
};

}  // namespace vexo::Scene::Show
