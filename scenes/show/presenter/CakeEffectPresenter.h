#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::show::view {
class CakeEffectView;
}

namespace vexo::scene::show::presenter {

// Applies the cake editor's effects to the effect view.
class CakeEffectPresenter : public core::PresenterBase {
public:
    CakeEffectPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::CakeEffectView> view);

    void Initialize() override;

private:
    std::shared_ptr<view::CakeEffectView> _view;
};

}  // namespace vexo::scene::show::presenter
