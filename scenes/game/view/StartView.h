#pragma once

#include "engine/Object.h"
#include "l10n/LocalizationParamsManager.h"
#include "rx/Subject.h"
#include "shell/core/ViewBase.h"
#include "ui/UIButton.h"

namespace vexo::scene::game::view {

// The start screen: the maximum of hearts, the start button and the way home.
class StartView : public core::ViewBase {
public:
    StartView(engine::SceneObject& owner, ui::UIButton& homeButton_, ui::UIButton& startButton_,
              l10n::LocalizationParamsManager& paramsManagers_);

    engine::Ref<ui::UIButton> homeButton;
    engine::Ref<ui::UIButton> startButton;
    engine::Ref<l10n::LocalizationParamsManager> paramsManagers;

    rx::Observable<rx::Unit> OnHomeClick() const { return _homeClick.AsObservable(); }
    rx::Observable<rx::Unit> OnStartClick() const { return _startClick.AsObservable(); }

    // The parameter "MaxHeart" of the text, refreshed.
    void SetMaxHeart(int value);

    void Start() override;

private:
    rx::Subject<rx::Unit> _homeClick;
    rx::Subject<rx::Unit> _startClick;
};

}  // namespace vexo::scene::game::view
