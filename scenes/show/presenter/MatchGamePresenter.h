#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::show::view {
class MatchGameView;
}

namespace vexo::scene::show::presenter {

// Opens the match game when its page is found and closes it with its close button.
class MatchGamePresenter : public core::PresenterBase {
public:
    MatchGamePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::MatchGameView> view);

    void Initialize() override;

private:
    std::shared_ptr<view::MatchGameView> _view;
};

}  // namespace vexo::scene::show::presenter
