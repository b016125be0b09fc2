#include "ui/ToggleGroup.h"

#include <algorithm>

#include "ui/Toggle.h"

namespace ui {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : _toggles)
        if (auto* p = t.Get()) out.push_back(p);
    return out;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto* t : Toggles())
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    for (auto* t : Toggles()) t->SetState(false, false);
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(_toggles, [](const engine::Ref<Toggle>& t) { return !t; });
    if (std::none_of(_toggles.begin(), _toggles.end(), [&](const auto& t) { return t.Get() == &toggle; }))
        _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    std::erase_if(_toggles, [&](const engine::Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& on, bool notify) {
    for (auto* t : Toggles())
        if (t != &on) t->SetState(false, notify);
}

}  // namespace ui
