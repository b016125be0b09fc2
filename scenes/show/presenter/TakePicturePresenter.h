#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::show {
namespace model {
class GreetingCardModel;
}
namespace view {
class TakePictureView;
}
}  // namespace vexo::scene::show

namespace vexo::scene::show::presenter {

// The take-picture step: shown by the HUD's camera button and again when the preview of a
// picture it took is declined; yes captures the screen without the step's overlay and hands the
// picture to the preview, no goes back to tracking.
class TakePicturePresenter : public core::PresenterBase {
public:
    TakePicturePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::TakePictureView> view,
                         std::shared_ptr<model::GreetingCardModel> greetingCardModel);

    void Initialize() override;
    void Dispose() override;

private:
    void TakePicture();

    std::shared_ptr<view::TakePictureView> _view;
    // Kept for the card; the step does not read it.
    std::shared_ptr<model::GreetingCardModel> _greetingCardModel;
    // Watched by a capture under way: false once the presenter is disposed.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vexo::scene::show::presenter
