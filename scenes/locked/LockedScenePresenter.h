#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::Locked {

class LockedSceneView;

// Shows the remaining lock time each second.
class LockedScenePresenter : public core::PresenterBase {
public:
    LockedScenePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<LockedSceneView> view);
    void Initialize() override;

private:
    std::shared_ptr<LockedSceneView> _view;
};

}  // namespace vexo::scene::Locked
