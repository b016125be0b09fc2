/*
 * Holds the parts of the card preview and connects it to the game events, so that a sender can
 * open it by event name without a reference to the view. The listener captures the view itself, so
 * it is registered in Awake and has to be removed in OnDestroy.
 */
#include "scenes/show/view/CardPreviewView.h"

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "scenes/show/view/CardLoopAnimation.h"

namespace vexo::scene::show::view {

CardPreviewView::CardPreviewView(engine::SceneObject& owner, const Parts& parts)
    : Component(owner),
      uiView(parts.uiView),
      fromText(parts.fromText),
      toText(parts.toText),
      contentText(parts.contentText),
      musicButton(parts.musicButton),
      recordButton(parts.recordButton),
      closeButton(parts.closeButton),
      screenshotImage(parts.screenshotImage) {}

void CardPreviewView::Awake() {
    _listener = ui::GameEvents::AddListener(
        [this](const ui::GameEventMessage& message) { GameEventHandler(message); });
}

void CardPreviewView::OnDestroy() {
    // Zero stands for no listener, which covers a view destroyed before Awake and a second call.
    if (_listener != 0) ui::GameEvents::RemoveListener(_listener);
    _listener = 0;
}

void CardPreviewView::GameEventHandler(const ui::GameEventMessage& message) {
    base::Log::Info("CardPreviewView GameEvent: " + message.eventName);
    auto* source = message.source.Get();
    // An event without a living source is logged by name and then ignored.
    if (!source) return;
    base::Log::Info("CardPreviewView GameEvent source: " + source->Name());
    if (message.eventName == ShowCardPreviewView)
        if (auto* view = uiView.Get()) view->Show();
}

void CardPreviewView::SetLoopAnimation(engine::Transform& tf, bool value) {
    view::SetLoopAnimation(tf, value);
}

}  // namespace vexo::scene::show::view
