/*
 * Shows one of four popups at a time and merges the answers of all of them into three streams:
 * continue, yes and no. Awake searches each popup once for its buttons, its text parameters and
 * its heart container. SetContent later uses what was found to write the heart number before it
 * shows the chosen popup. An answer can come from a wired button or from a game event, and both
 * ways end in the same subject.
 */
#include "scenes/game/view/PopupView.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "ui/UIButton.h"

namespace vexo::scene::game::view {

PopupView::PopupView(engine::SceneObject& owner, ui::UIView& luckyView_, ui::UIView& unluckyView_,
                     ui::UIView& rightView_, ui::UIView& exitView_)
    : ViewBase(owner),
      luckyView(luckyView_),
      unluckyView(unluckyView_),
      rightView(rightView_),
      exitView(exitView_) {}

std::vector<ui::UIView*> PopupView::Popups() const {
    return {luckyView.Get(), unluckyView.Get(), rightView.Get(), exitView.Get()};
}

void PopupView::Awake() {
    ViewBase::Awake();
    // Wire appends to both lists, so they are emptied first to hold one entry per popup.
    _paramsManagers.clear();
    _heartContainers.clear();
    for (auto* popup : Popups())
        if (popup) Wire(*popup);
}

void PopupView::Wire(ui::UIView& popup) {
    const auto descendants = popup.GameObject().Descendants(true, false);
    struct Route {
        const char* name;
        rx::Subject<rx::Unit>* subject;
    };
    // For each route the first button with that name is wired and the search stops there, so a
    // second "Yes" button in the same popup stays unwired. A popup need not have all three.
    for (const Route& route : {Route{"Continue", &_continue}, Route{"Yes", &_yes}, Route{"No", &_no}}) {
        for (auto* object : descendants) {
            auto* button = object->GetComponent<ui::UIButton>();
            if (!button || button->ButtonName() != route.name) continue;
            // The pointer is copied out of the loop's route, which is gone by the time a click
            // arrives; the subject it points to is a member of the view.
            auto* subject = route.subject;
            rx::AddTo(button->OnButtonClick().Subscribe([subject](rx::Unit) { subject->OnNext(rx::Unit{}); }),
                      button->GameObject());
            break;
        }
    }
    // Every popup is made with both; a popup without them simply shows no hearts.
    engine::Ref<l10n::LocalizationParamsManager> params;
    engine::Ref<engine::SceneObject> hearts;
    for (auto* object : descendants) {
        if (!params.Get())
            if (auto* p = object->GetComponent<l10n::LocalizationParamsManager>()) params = p;
        if (!hearts.Get() && object->Name() == "HeartContainer") hearts = object;
    }
    // Empty references are stored too; SetHeart tests each one before use.
    _paramsManagers.push_back(params);
    _heartContainers.push_back(hearts);
}

void PopupView::GameEventHandler(const ui::GameEventMessage& message) {
    if (message.eventName == "ContinueClick")
        _continue.OnNext(rx::Unit{});
    else if (message.eventName == "YesClick")
        _yes.OnNext(rx::Unit{});
    else if (message.eventName == "NoClick")
        _no.OnNext(rx::Unit{});
}

void PopupView::SetContent(ContentType type, int heart) {
    // Hiding comes before the switch, so the previous popup is gone whichever branch is taken,
    // even the one that throws.
    for (auto* popup : Popups())
        if (popup) popup->Hide(true);
    ui::UIView* shown = nullptr;
    switch (type) {
        case ContentType::Lucky:
            shown = luckyView.Get();
            break;
        case ContentType::Unlucky:
            shown = unluckyView.Get();
            break;
        case ContentType::Right:
            shown = rightView.Get();
            break;
        case ContentType::Exit:
            if (auto* exit = exitView.Get()) exit->Show(false);
            // Returns before SetHeart, so `heart` is ignored for this type.
            return;
        default:
            throw std::out_of_range("type");
    }
    SetHeart(heart);
    if (shown) shown->Show(false);
}

void PopupView::SetHeart(int heart) {
    // The sign is dropped because the kind of popup tells gain from loss: -3 is shown as "3" with
    // three icons.
    const int h = std::abs(heart);
    // The displays of all wired popups are updated, not just those of the one about to be shown.
    for (const auto& ref : _paramsManagers)
        if (auto* params = ref.Get()) params->SetParameterValue("Heart", std::to_string(h), true);
    for (const auto& ref : _heartContainers)
        if (auto* container = ref.Get()) {
            const auto children = container->Children();
            // Icons are switched on from the first child up. With five children and h = 2,
            // children 0 and 1 are on and 2 to 4 are off; an h above the number of children simply
            // turns them all on.
            for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive(static_cast<int>(i) < h);
        }
}

}  // namespace vexo::scene::game::view
