/*
 * Turns pointer events into matching down and up streams, using `_pressed` to pair them: an up is
 * sent only after an accepted down, even if the control stopped being interactable meanwhile.
 */
#include "ui/Selectable.h"

#include "engine/SceneObject.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"

namespace ui {

Selectable::Selectable(engine::SceneObject& owner) : Component(owner) {
    EventSystem::Instance();  // pointer input runs from the first control on
}

bool Selectable::IsInteractableInHierarchy() const {
    return _interactable && CanvasGroup::AllowsInteraction(GameObject());
}

void Selectable::Select() {
    EventSystem::Instance().SetSelectedObject(&GameObject());
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    if (!IsInteractableInHierarchy()) return;
    _pressed = true;
    _lastPress = data;
    _down.OnNext(data);
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    if (!_pressed) return;
    _pressed = false;
    _up.OnNext(data);
}

void Selectable::OnDisable() {
    if (!_pressed) return;
    // Cleared before sending, so a subscriber that causes another release or disable does not get
    // a second up.
    _pressed = false;
    PointerEventData data = _lastPress;
    data.delta = {0, 0};
    _up.OnNext(data);
}

}  // namespace ui
