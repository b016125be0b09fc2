/*
 * Passes Show and Hide on to the nearest UI view and keeps one game-event listener while enabled.
 */
#include "shell/core/ViewBase.h"

#include "engine/SceneObject.h"

namespace vexo::core {

void ViewBase::Awake() {
    _view = GameObject().GetComponentInParent<ui::UIView>();
}

void ViewBase::Show(bool instantAction) {
    if (auto* v = _view.Get()) v->Show(instantAction);
}

void ViewBase::Hide(bool instantAction) {
    if (auto* v = _view.Get()) v->Hide(instantAction);
}

void ViewBase::OnEnable() {
    // Dropping an earlier listener first keeps a repeated enable from delivering each message
    // twice.
    StopListening();
    _listener = ui::GameEvents::AddListener([this](const ui::GameEventMessage& m) { GameEventHandler(m); });
}

void ViewBase::OnDisable() {
    StopListening();
}

void ViewBase::OnDestroy() {
    StopListening();
}

void ViewBase::StopListening() {
    // Zero means no listener, so OnDestroy after OnDisable does nothing more.
    if (_listener == 0) return;
    ui::GameEvents::RemoveListener(_listener);
    _listener = 0;
}

}  // namespace vexo::core
