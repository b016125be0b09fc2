/*
 * Passes the clicks of its two buttons on through its own subjects, so listeners subscribe to the
 * view and not to the buttons, and writes the heart maximum into a localized text.
 */
#include "scenes/game/view/EndView.h"

#include <string>

#include "rx-engine/AddTo.h"

namespace vexo::scene::game::view {

EndView::EndView(engine::SceneObject& owner, ui::UIButton& homeButton_, ui::UIButton& restartButton_,
                 l10n::LocalizationParamsManager& paramsManagers_)
    : ViewBase(owner),
      homeButton(homeButton_),
      restartButton(restartButton_),
      paramsManagers(paramsManagers_) {}

// Clicks are forwarded from Start on; a button reference that yields null is skipped. The lambdas
// capture this, so AddTo is given the view as the subscriptions' owner.
void EndView::Start() {
    if (auto* b = homeButton.Get())
        rx::AddTo(b->OnButtonClick().Subscribe([this](rx::Unit) { _homeClick.OnNext(rx::Unit{}); }), *this);
    if (auto* b = restartButton.Get())
        rx::AddTo(b->OnButtonClick().Subscribe([this](rx::Unit) { _restartClick.OnNext(rx::Unit{}); }),
                  *this);
}

void EndView::SetMaxHeart(int value) {
    if (auto* params = paramsManagers.Get())
        params->SetParameterValue("MaxHeart", std::to_string(value), true);
}

}  // namespace vexo::scene::game::view
