/*
 * Turns the menu wheel's cloud button on or off, starting with off; the public calls meet in one
 * setter.
 */
#include "scenes/home/presenter/WheelPresenter.h"

#include "scenes/home/view/WheelView.h"
#include "ui/UIButton.h"

namespace vexo::scene::home::presenter {

WheelPresenter::WheelPresenter(std::shared_ptr<di::SignalBus> signal,
                               std::shared_ptr<view::WheelView> wheelView)
    : PresenterBase(std::move(signal)), _wheelView(std::move(wheelView)) {}

void WheelPresenter::Initialize() {
    // UserPanelPresenter enables the button after a login succeeds, so this must run before that
    // can happen.
    DisableCloudButton();
}

void WheelPresenter::EnableCloudButton() {
    SetCloudButtonInteractable(true);
}

void WheelPresenter::DisableCloudButton() {
    SetCloudButtonInteractable(false);
}

// When the wheel has no cloud button the lookup gives null and the call does nothing; the
// requested state is not remembered for a button added later.
void WheelPresenter::SetCloudButtonInteractable(bool interactable) {
    // Looked up anew each time: the scene may rename or add buttons.
    if (auto* button = _wheelView->GetCloudButton()) button->SetInteractable(interactable);
}

}  // namespace vexo::scene::home::presenter
