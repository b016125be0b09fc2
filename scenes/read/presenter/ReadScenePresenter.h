#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::read {

class ReadSceneView;

namespace model {
class ReadModel;
}

// Hides the scene's own view while the book is read and shows it again on the way back to the
// choice of narration; the home button leaves for the home scene; starts the model.
class ReadScenePresenter : public core::PresenterBase {
public:
    ReadScenePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<ReadSceneView> readSceneView,
                       std::shared_ptr<model::ReadModel> readModel);

    void Initialize() override;

private:
    std::shared_ptr<ReadSceneView> _readSceneView;
    std::shared_ptr<model::ReadModel> _readModel;
};

}  // namespace vexo::scene::read
