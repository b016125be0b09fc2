#include "ui/Toggle.h"

#include "ui/DebugQuote.h"
#include "ui/ToggleGroup.h"

namespace ui {

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == _group.Get()) return;
    if (auto* old = _group.Get()) old->Unregister(*this);
    _group = group;
    if (!group) return;
    group->Register(*this);
    if (_isOn) group->NotifyToggleOn(*this, false);
}

void Toggle::SetGraphic(Image* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (auto* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractableInHierarchy()) return;
    ToggleGroup* group = _group.Get();
    if (_isOn && group && !group->AllowSwitchOff()) return;
    SetState(!_isOn, true);
}

void Toggle::SetState(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowGraphic();
    if (on)
        if (auto* group = _group.Get()) group->NotifyToggleOn(*this, notify);
    if (!notify) return;
    _valueChanged.OnNext(on);
    if (on)
        _on.OnNext({});
    else
        _off.OnNext({});
}

void Toggle::OnDestroy() {
    if (auto* group = _group.Get()) group->Unregister(*this);
    _group.Reset();
}

std::string Toggle::DebugState() const {
    return std::string("interactable=") + DebugBool(Interactable()) + " on=" + DebugBool(_isOn);
}

}  // namespace ui
