#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"

namespace vexo::scene::home::view {
class WheelView;
}

namespace vexo::scene::home::presenter {

// The menu wheel's cloud button: not usable when the home scene opens; the account panel makes it
// usable after a successful login and unusable again after a failed login or a logout.
class WheelPresenter : public core::PresenterBase {
public:
    WheelPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::WheelView> wheelView);

    void Initialize() override;
    void EnableCloudButton();
    void DisableCloudButton();

private:
    void SetCloudButtonInteractable(bool interactable);

    std::shared_ptr<view::WheelView> _wheelView;
};

}  // namespace vexo::scene::home::presenter
