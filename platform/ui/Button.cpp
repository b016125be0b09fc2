#include "ui/Button.h"

#include "engine/SceneObject.h"
#include "ui/DebugQuote.h"
#include "ui/UIButton.h"

namespace ui {

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractableInHierarchy()) return;
    _click.OnNext({});
}

std::string Button::DebugState() const {
    // A framework button on the same object reports for both.
    if (GameObject().GetComponent<UIButton>()) return {};
    return std::string("interactable=") + DebugBool(Interactable());
}

}  // namespace ui
