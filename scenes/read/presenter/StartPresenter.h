#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::read {
namespace model {
class ReadModel;
}
namespace view {
class StartView;
}
}  // namespace vexo::scene::read

namespace vexo::scene::read::presenter {

// The choice of narration. Own voice is refused with a popup while any page lacks a recording.
class StartPresenter : public core::PresenterBase {
public:
    static constexpr const char* GotoRecordTerm = "popup/read/goto-record";

    StartPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::StartView> startView,
                   std::shared_ptr<model::ReadModel> readModel);

    void Initialize() override;

private:
    void OnCustom();

    std::shared_ptr<view::StartView> _startView;
    std::shared_ptr<model::ReadModel> _readModel;
};

}  // namespace vexo::scene::read::presenter
