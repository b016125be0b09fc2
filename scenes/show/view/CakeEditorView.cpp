/*
 * Turns taps on the cake editor's buttons into a text stream and animates the sub-button columns.
 * Awake pairs each group with the main button at the same sibling index, and Start then subscribes
 * to the pairs it found, so Awake has to run first. A main tap goes through ShowSubButtons, which
 * folds the other groups and fans out its own, while a sub-button tap only emits its code.
 * `_currentIndex` remembers which main button was opened last and makes a second tap on it fold
 * everything.
 */
#include "scenes/show/view/CakeEditorView.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "rx-engine/AddTo.h"
#include "tween/Tweening.h"

namespace vexo::scene::show::view {

CakeEditorView::CakeEditorView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& closeButton_,
                               ui::UIView& effectView_, engine::SceneObject& candle_,
                               engine::SceneObject& mainButtonContainer_,
                               engine::SceneObject& subButtonContainer_)
    : Component(owner),
      uiView(uiView_),
      closeButton(closeButton_),
      effectView(effectView_),
      candle(candle_),
      mainButtonContainer(mainButtonContainer_),
      subButtonContainer(subButtonContainer_) {}

void CakeEditorView::Awake() {
    _buttons.clear();
    _subButtons.clear();
    // A child without a button still takes a slot, as an empty reference, so that a position in
    // `_buttons` stays equal to the sibling index used for the groups below.
    if (auto* container = mainButtonContainer.Get())
        for (auto* child : container->Children()) _buttons.emplace_back(child->GetComponent<ui::UIButton>());
    if (auto* container = subButtonContainer.Get())
        for (auto* group : container->Children()) {
            const auto index = static_cast<std::size_t>(group->SiblingIndex());
            if (index >= _buttons.size() || !_buttons[index]) {
                base::Log::Error(
                    fmt::format("CakeEditorView: the group \"{0}\" has no main button", group->Name()));
                continue;
            }
            _subButtons.emplace_back(_buttons[index], group);
        }
}

void CakeEditorView::Start() {
    for (const auto& ref : _buttons) {
        auto* button = ref.Get();
        if (!button) continue;
        // The handler holds the reference, not the raw pointer, and looks the button up again at
        // each tap. The fan-out runs before the text is sent, so subscribers that read
        // CurrentIndex see the new state.
        rx::AddTo(button->OnButtonClick().Subscribe([this, ref](rx::Unit) {
            auto* b = ref.Get();
            if (!b) return;
            ShowSubButtons(*b);
            _mainButtonClicked.OnNext(std::to_string(IndexOf(*b)));
        }),
                  *this);
    }
    for (const auto& [buttonRef, groupRef] : _subButtons) {
        auto* button = buttonRef.Get();
        auto* group = groupRef.Get();
        if (!button || !group) continue;
        const std::string prefix = std::to_string(IndexOf(*button));
        for (auto* child : group->Children())
            if (auto* sub = child->GetComponent<ui::UIButton>()) {
                // The code uses the sibling index, so a child without a button still uses up a
                // number: with buttons at 0 and 2 of group 1, the codes are "10" and "12".
                const std::string code = prefix + std::to_string(child->SiblingIndex());
                rx::AddTo(sub->OnButtonClick().Subscribe(
                              [this, code](rx::Unit) { _mainButtonClicked.OnNext(code); }),
                          *this);
            }
    }
}

engine::SceneObject* CakeEditorView::GroupOf(const ui::UIButton& button) const {
    for (const auto& [buttonRef, groupRef] : _subButtons)
        if (buttonRef.Get() == &button) return groupRef.Get();
    return nullptr;
}

void CakeEditorView::ShowSubButtons(const ui::UIButton& button) {
    const int index = IndexOf(button);
    if (_currentIndex == index) {
        _currentIndex = -1;
        // No sibling index is -1, so this spares no group and folds them all.
        HideSubButtons(-1);
        return;
    }
    _currentIndex = index;
    HideSubButtons(index);
    auto* group = GroupOf(button);
    if (!group) {
        base::Log::Error(fmt::format("CakeEditorView: the main button {0} has no group", index));
        return;
    }
    const float height = button.GetTransform().SizeDelta().y;
    const auto children = group->Children();
    for (std::size_t k = 0; k < children.size(); ++k) {
        auto& child = *children[k];
        // A fold still under way would otherwise finish after the fan-out and undo it.
        tween::KillTweensOf(child);
        // The first child rises by one button height, the next by two: at height 100 they stop at
        // 100, 200 and 300, starting 0, 0.1 and 0.2 s after the tap.
        tween::LocalMoveY(child, height * static_cast<float>(1 + k), MoveSeconds)
            .SetDelay(StepSeconds * static_cast<double>(k))
            .SetEase(tween::Ease::InSine);
    }
}

void CakeEditorView::HideSubButtons(int index) {
    for (const auto& [buttonRef, groupRef] : _subButtons) {
        auto* button = buttonRef.Get();
        auto* group = groupRef.Get();
        if (!button || !group || IndexOf(*button) == index) continue;
        const auto children = group->Children();
        const std::size_t n = children.size();
        for (std::size_t k = 0; k < n; ++k) {
            auto& child = *children[k];
            tween::KillTweensOf(child);
            // The delays run the other way from the fan-out, so the farthest button leaves first:
            // of three, child 2 starts at once, child 1 after 0.1 s and child 0 after 0.2 s.
            tween::LocalMoveY(child, 0, MoveSeconds)
                .SetDelay(StepSeconds * static_cast<double>(n - 1 - k))
                .SetEase(tween::Ease::OutSine);
        }
    }
}

void CakeEditorView::ResetAll() {
    HideSubButtons(NoIndex);
    _currentIndex = -1;
}

}  // namespace vexo::scene::show::view
