#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::record {
namespace model {
class RecordModel;
}
namespace view {
class ItemView;
}
}  // namespace vexo::scene::record

namespace vexo::scene::record::presenter {

// The page list: shown with every recorded page marked once the start button has been used, each
// new recording marked at once; a tapped item goes to its page, and a page change selects and
// centres its item. It takes no input while a recording or a playback runs.
class ItemPresenter : public core::PresenterBase {
public:
    ItemPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::ItemView> itemView,
                  std::shared_ptr<model::RecordModel> recordModel);

    void Initialize() override;

private:
    std::shared_ptr<view::ItemView> _itemView;
    std::shared_ptr<model::RecordModel> _recordModel;
};

}  // namespace vexo::scene::record::presenter
