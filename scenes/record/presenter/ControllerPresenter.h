#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::record {
class RecordScenePresenter;
namespace model {
class RecordModel;
}
namespace view {
class ControllerView;
}
}  // namespace vexo::scene::record

namespace vexo::scene::record::presenter {

// The record and play toggles, the page label and the remaining time. A record tap asks first
// (the ready or the cover question); the recording starts once the 3-2-1 popup has gone and ends
// on a second tap or after 30 seconds. A play tap plays the page's recording, a second tap stops
// it. Each of the two keeps the other's toggle from being used while it runs.
class ControllerPresenter : public core::PresenterBase {
public:
    ControllerPresenter(std::shared_ptr<di::SignalBus> signal,
                        std::shared_ptr<view::ControllerView> controllerView,
                        std::shared_ptr<model::RecordModel> recordModel,
                        std::shared_ptr<RecordScenePresenter> recordScenePresenter);

    void Initialize() override;

private:
    void SubscribeModel();
    void SubscribeToggles();
    void OnRecordToggleOn();
    void OnPlayToggleOn();

    std::shared_ptr<view::ControllerView> _controllerView;
    std::shared_ptr<model::RecordModel> _recordModel;
    std::shared_ptr<RecordScenePresenter> _recordScenePresenter;
    // From the 3-2-1 popup's show until it has gone: another record tap starts nothing.
    bool _countdownPending = false;
};

}  // namespace vexo::scene::record::presenter
