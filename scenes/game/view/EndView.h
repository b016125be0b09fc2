#pragma once

#include "engine/Object.h"
#include "l10n/LocalizationParamsManager.h"
#include "rx/Subject.h"
#include "shell/core/ViewBase.h"
#include "ui/UIButton.h"

namespace vexo::scene::game::view {

// The end screen: the maximum of hearts reached, the restart button and the way home.
class EndView : public core::ViewBase {
public:
    EndView(engine::SceneObject& owner, ui::UIButton& homeButton_, ui::UIButton& restartButton_,
            l10n::LocalizationParamsManager& paramsManagers_);

    engine::Ref<ui::UIButton> homeButton;
    engine::Ref<ui::UIButton> restartButton;
    engine::Ref<l10n::LocalizationParamsManager> paramsManagers;

    rx::Observable<rx::Unit> OnHomeClick() const { return _homeClick.AsObservable(); }
    rx::Observable<rx::Unit> OnRestartClick() const { return _restartClick.AsObservable(); }

    // The parameter "MaxHeart" of the text, refreshed.
    void SetMaxHeart(int value);

    void Start() override;

private:
    rx::Subject<rx::Unit> _homeClick;
    rx::Subject<rx::Unit> _restartClick;
};

}  // namespace vexo::scene::game::view
