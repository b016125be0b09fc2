/*
 * Runs the card form's popups, its time display and the locking of its controls. Recording starts
 * in a loop through the game events: a ready or cover popup leads to the countdown, whose end
 * sends an event that the view's own listener turns into OnStartRecord.
 */
#include "scenes/show/view/GreetingCardView.h"

#include "engine/SceneObject.h"
#include "media/helper/PopupHelper.h"
#include "scenes/show/view/CardLoopAnimation.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"

namespace vexo::scene::show::view {

using helper::PopupHelper;

GreetingCardView::GreetingCardView(engine::SceneObject& owner, const Parts& parts)
    : Component(owner),
      uiView(parts.uiView),
      closeButton(parts.closeButton),
      fromInput(parts.fromInput),
      toInput(parts.toInput),
      contentInput(parts.contentInput),
      playButton(parts.playButton),
      recordButton(parts.recordButton),
      previewButton(parts.previewButton),
      uploadButton(parts.uploadButton),
      timeText(parts.timeText),
      screenshotImage(parts.screenshotImage) {}

void GreetingCardView::Awake() {
    // Inactive children are asked for too, so controls hidden at this moment are also locked later
    // by SetSelectableInteractable.
    for (auto* selectable : GameObject().GetComponentsInChildren<ui::Selectable>(true))
        _selectables.emplace_back(selectable);
    _listener = ui::GameEvents::AddListener([this](const ui::GameEventMessage& message) {
        // Only the name and the presence of a source are tested, not whether the source is this
        // view's own object.
        if (message.eventName == CountdownPopupClosed && message.source) _startRecord.OnNext({});
    });
}

void GreetingCardView::OnDestroy() {
    if (_listener != 0) ui::GameEvents::RemoveListener(_listener);
    _listener = 0;
}

void GreetingCardView::ShowReadyRecordPopup() {
    PopupHelper::ShowRecordDialogTwoPopup(
        ReadyRecordTerm, [this] { ShowCountdownPopup(); }, nullptr);
}

void GreetingCardView::ShowCoverRecordPopup() {
    PopupHelper::ShowRecordDialogTwoPopup(
        CoverRecordTerm, [this] { ShowCountdownPopup(); }, nullptr);
}

void GreetingCardView::ShowRecordFirstPopup() {
    PopupHelper::ShowRecordDialogOnePopup(RecordFirstTerm, nullptr);
}

void GreetingCardView::ShowCountdownPopup() {
    // The popup may outlive the card, so its callback holds a reference that can turn empty rather
    // than `this`.
    engine::Ref<engine::SceneObject> self = &GameObject();
    PopupHelper::ShowCountdownPopup([self] {
        // A card closed while the popup ran sends nothing.
        if (auto* object = self.Get()) ui::GameEventMessage::SendEvent(CountdownPopupClosed, object);
    });
}

void GreetingCardView::SetSelectableInteractable(bool value) {
    for (const auto& selectable : _selectables)
        if (auto* s = selectable.Get()) s->SetInteractable(value);
}

void GreetingCardView::ScaleTimeDisplay(float scale, bool instantAction) {
    auto* text = timeText.Get();
    // The text's parent is what scales, so whatever else sits under it grows and shrinks along
    // with the seconds.
    auto* display = text ? text->GameObject().Parent() : nullptr;
    if (!display) return;
    // A show and a hide in quick succession would otherwise both drive the scale; the instant path
    // needs this too, or a running tween would overwrite the value set.
    tween::KillTweensOf(*display);
    if (instantAction) {
        display->GetTransform().SetLocalScale({scale, scale, scale});
        return;
    }
    // Growing overshoots a little before it settles, and shrinking swells a little before it goes.
    tween::LocalScale(*display, scale, 0.4).SetEase(scale > 0 ? tween::Ease::OutBack : tween::Ease::InBack);
}

void GreetingCardView::ShowTimeDisplay(bool instantAction) {
    ScaleTimeDisplay(1, instantAction);
}

void GreetingCardView::HideTimeDisplay(bool instantAction) {
    ScaleTimeDisplay(0, instantAction);
}

void GreetingCardView::SetLoopAnimation(engine::Transform& tf, bool value) {
    view::SetLoopAnimation(tf, value);
}

}  // namespace vexo::scene::show::view
