/*
 * Passes home and start clicks on to the view's own streams and writes the heart maximum into the
 * localized text, skipping a button or text component that is not there.
 */
#include "scenes/game/view/StartView.h"

#include <string>

#include "rx-engine/AddTo.h"

namespace vexo::scene::game::view {

StartView::StartView(engine::SceneObject& owner, ui::UIButton& homeButton_, ui::UIButton& startButton_,
                     l10n::LocalizationParamsManager& paramsManagers_)
    : ViewBase(owner), homeButton(homeButton_), startButton(startButton_), paramsManagers(paramsManagers_) {}

void StartView::Start() {
    // AddTo ties the subscription to this view, because the lambda captures `this`.
    if (auto* b = homeButton.Get())
        rx::AddTo(b->OnButtonClick().Subscribe([this](rx::Unit) { _homeClick.OnNext(rx::Unit{}); }), *this);
    if (auto* b = startButton.Get())
        rx::AddTo(b->OnButtonClick().Subscribe([this](rx::Unit) { _startClick.OnNext(rx::Unit{}); }), *this);
}

void StartView::SetMaxHeart(int value) {
    if (auto* params = paramsManagers.Get())
        params->SetParameterValue("MaxHeart", std::to_string(value), true);
}

}  // namespace vexo::scene::game::view
