#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::read {
namespace model {
class ReadModel;
}
namespace view {
class ControllerView;
}
}  // namespace vexo::scene::read

namespace vexo::scene::read::presenter {

// The page controls: shown while the book is read; close goes back to the choice of narration,
// previous and next turn the page, and the label and the arrows follow the page.
class ControllerPresenter : public core::PresenterBase {
public:
    ControllerPresenter(std::shared_ptr<di::SignalBus> signal,
                        std::shared_ptr<view::ControllerView> controllerView,
                        std::shared_ptr<model::ReadModel> readModel);

    void Initialize() override;

private:
    std::shared_ptr<view::ControllerView> _controllerView;
    std::shared_ptr<model::ReadModel> _readModel;
};

}  // namespace vexo::scene::read::presenter
