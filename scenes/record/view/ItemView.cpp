/*
 * Keeps the list of page items and translates between page numbers and toggles. Collect numbers
 * the toggles into `_dictionary`, which the methods taking a page number search through ToggleOf
 * and Start walks once to subscribe. A user's tap leaves through `_itemSelected`; a selection made
 * from code does not. Items collected after Start are not listened to, so InitChildren has to come
 * before it.
 */
#include "scenes/record/view/ItemView.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "scenes/record/component/ScrollRectHelper.h"
#include "tasks/Waits.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"
#include "ui/ToggleGroup.h"

namespace vexo::scene::record::view {
namespace {

tasks::Task<void> CenterAtEndOfFrame(engine::Ref<ui::ScrollRect> scrollRect,
                                     engine::Ref<engine::SceneObject> item, float duration) {
    // The references are coroutine parameters held by value and resolved only after the wait,
    // because the list or the item may be destroyed before the frame ends.
    auto wait = tasks::EndOfFrame();
    co_await std::move(wait);
    auto* scroll = scrollRect.Get();
    auto* target = item.Get();
    if (scroll && target)
        component::ScrollRectHelper::CenterTarget(*scroll, target->GetTransform(), duration);
}

}  // namespace

ItemView::ItemView(engine::SceneObject& owner, ui::UIView& uiView_, ui::ScrollRect& scrollRect_,
                   engine::SceneObject& itemContainer_)
    : Component(owner), uiView(uiView_), scrollRect(scrollRect_), itemContainer(itemContainer_) {}

void ItemView::Awake() {
    Collect();
}

void ItemView::Collect() {
    _dictionary.clear();
    int page = 0;
    // Only children with a toggle count: toggle, plain object, toggle gives pages 1 and 2.
    // InitChildren counts the same way, so names and numbers agree.
    for (auto* child : itemContainer->Children())
        if (auto* toggle = child->GetComponent<ui::Toggle>()) _dictionary.emplace_back(toggle, ++page);
}

void ItemView::Start() {
    for (const auto& [ref, page] : _dictionary) {
        auto* toggle = ref.Get();
        if (!toggle) continue;
        // The page is copied into the handler, since the loop variable is gone by the time of a
        // tap.
        rx::AddTo(toggle->OnToggleOn().Subscribe([this, n = page](rx::Unit) { _itemSelected.OnNext(n); }),
                  *this);
    }
}

ui::Toggle* ItemView::ToggleOf(int page) const {
    for (const auto& [ref, number] : _dictionary)
        if (number == page)
            if (auto* toggle = ref.Get()) return toggle;
    base::Log::Error(fmt::format("ItemView: the list has no item for page {0}", page));
    return nullptr;
}

void ItemView::SelectItem(int page) {
    auto* toggle = ToggleOf(page);
    // Set without notifying, so OnItemSelected does not report it as a user's choice.
    if (toggle && !toggle->IsOn()) toggle->SetIsOnWithoutNotify(true);
}

void ItemView::CenterItem(int page, bool instantAction) {
    auto* toggle = ToggleOf(page);
    if (!toggle) return;
    CenterAtEndOfFrame(scrollRect, engine::Ref<engine::SceneObject>(toggle->GameObject()),
                       instantAction ? 0.0f : CenterSeconds)
        .Forget();
}

void ItemView::UpdateRecordedFlag(int page, bool recorded) {
    auto* toggle = ToggleOf(page);
    if (!toggle) return;
    if (auto* mark = toggle->GameObject().FindChild(RecordedName)) mark->SetActive(recorded);
}

void ItemView::ToggleInteractable(bool value) {
    auto& object = uiView->GameObject();
    auto* group = object.GetComponent<ui::CanvasGroup>();
    if (!group) group = &object.AddComponent<ui::CanvasGroup>();
    group->SetInteractable(value);
    // Without this the disabled list would still catch taps meant for what lies behind it.
    group->SetBlocksRaycasts(value);
}

void ItemView::InitChildren() {
    auto* group = itemContainer->GetComponent<ui::ToggleGroup>();
    int n = 0;
    for (auto* child : itemContainer->Children()) {
        auto* toggle = child->GetComponent<ui::Toggle>();
        if (!toggle) continue;
        ++n;
        child->SetName(fmt::format("RecordItem #{0}", n));
        for (auto* text : child->GetComponentsInChildren<ui::Text>(true))
            text->SetText(fmt::format("{0}", n));
        toggle->SetGroup(group);
        if (auto* mark = child->FindChild(RecordedName)) mark->SetActive(false);
        toggle->SetIsOnWithoutNotify(n == 1);
    }
    // Renumbers, as the list may have been collected before the items were in place.
    Collect();
}

}  // namespace vexo::scene::record::view
