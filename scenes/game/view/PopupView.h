#pragma once

#include <vector>

#include "engine/Object.h"
#include "l10n/LocalizationParamsManager.h"
#include "rx/Subject.h"
#include "scenes/game/view/ContentType.h"
#include "shell/core/ViewBase.h"
#include "ui/UIView.h"

namespace vexo::scene::game::view {

// The four popups of the wheel game: "lucky" and "unlucky" for a hearts slot, "right" for a
// completed mini game, "exit" to leave one. The buttons are wired by their button names
// ("Continue", "Yes", "No") wherever they sit, and by the game events "ContinueClick",
// "YesClick" and "NoClick". Each popup shows its hearts as the text parameter "Heart" and as
// heart icons (the children of its "HeartContainer").
class PopupView : public core::ViewBase {
public:
    using ContentType = view::ContentType;

    PopupView(engine::SceneObject& owner, ui::UIView& luckyView_, ui::UIView& unluckyView_,
              ui::UIView& rightView_, ui::UIView& exitView_);

    engine::Ref<ui::UIView> luckyView;
    engine::Ref<ui::UIView> unluckyView;
    engine::Ref<ui::UIView> rightView;
    engine::Ref<ui::UIView> exitView;

    rx::Observable<rx::Unit> OnContinue() const { return _continue.AsObservable(); }
    rx::Observable<rx::Unit> OnYes() const { return _yes.AsObservable(); }
    rx::Observable<rx::Unit> OnNo() const { return _no.AsObservable(); }

    // Shows the popup of `type`; the hearts popups show |heart| (the exit popup leaves the heart
    // displays as they are). Throws std::out_of_range naming "type" for another value, with every
    // popup hidden.
    void SetContent(ContentType type, int heart);

    void Awake() override;

protected:
    void GameEventHandler(const ui::GameEventMessage& message) override;

private:
    void Wire(ui::UIView& popup);
    void SetHeart(int heart);
    std::vector<ui::UIView*> Popups() const;

    rx::Subject<rx::Unit> _continue;
    rx::Subject<rx::Unit> _yes;
    rx::Subject<rx::Unit> _no;
    std::vector<engine::Ref<l10n::LocalizationParamsManager>> _paramsManagers;
    std::vector<engine::Ref<engine::SceneObject>> _heartContainers;
};

}  // namespace vexo::scene::game::view
