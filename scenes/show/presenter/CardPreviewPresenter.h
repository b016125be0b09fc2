#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::show {
namespace model {
class GreetingCardModel;
}
namespace view {
class CardPreviewView;
}
}  // namespace vexo::scene::show

namespace vexo::scene::show::presenter {

// The greeting card's preview: the card's picture and texts, its music and its spoken message
// played on request (asking for a recording first when there is none), and close, which stops
// both.
class CardPreviewPresenter : public core::PresenterBase {
public:
    CardPreviewPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::CardPreviewView> view,
                         std::shared_ptr<model::GreetingCardModel> greetingCardModel);

    void Initialize() override;

private:
    std::shared_ptr<view::CardPreviewView> _view;
    std::shared_ptr<model::GreetingCardModel> _greetingCardModel;
};

}  // namespace vexo::scene::show::presenter
