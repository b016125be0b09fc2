#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::read {
namespace model {
class ReadModel;
}
namespace view {
class PageView;
}
}  // namespace vexo::scene::read

namespace vexo::scene::read::presenter {

// The pages: each choice of narration shows them with that narration from page 1; every page
// change cross-fades; closing fades every page out. The page count is the number of page
// objects.
class PagePresenter : public core::PresenterBase {
public:
    PagePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::PageView> pageView,
                  std::shared_ptr<model::ReadModel> readModel);

    void Initialize() override;

private:
    std::shared_ptr<view::PageView> _pageView;
    std::shared_ptr<model::ReadModel> _readModel;
};

}  // namespace vexo::scene::read::presenter
