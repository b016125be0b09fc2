#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::cloud::view {
class DetailView;
}

namespace vexo::scene::cloud::presenter {

// The landing view: its edit button opens the upload form.
class DetailPresenter : public core::PresenterBase {
public:
    DetailPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::DetailView> detailView);

    void Initialize() override;
    void Show(bool instantAction);
    void Hide(bool instantAction);

private:
    std::shared_ptr<view::DetailView> _detailView;
};

}  // namespace vexo::scene::cloud::presenter
