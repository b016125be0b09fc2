#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::record {
namespace model {
class RecordModel;
}
namespace view {
class PageView;
}
}  // namespace vexo::scene::record

namespace vexo::scene::record::presenter {

// The page strip: shown once the start button has been used, slid to the current page, its
// arrows turning the page; it takes no input while a recording or a playback runs.
class PagePresenter : public core::PresenterBase {
public:
    PagePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::PageView> pageView,
                  std::shared_ptr<model::RecordModel> recordModel);

    void Initialize() override;

private:
    std::shared_ptr<view::PageView> _pageView;
    std::shared_ptr<model::RecordModel> _recordModel;
};

}  // namespace vexo::scene::record::presenter
