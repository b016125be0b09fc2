/*
 * Keeps references to popups in show order, the top one at the back. Dead entries stay until the
 * next Push or Remove, so the readers skip them.
 */
#include "ui/PopupStack.h"

#include "engine/Engine.h"
#include "ui/UIPopup.h"

namespace ui {

PopupStack& PopupStack::Instance() {
    return engine::Engine::Current().Static<PopupStack>();
}

void PopupStack::Push(UIPopup& popup) {
    // Keeps a popup in the list once: showing it again moves it to the top.
    Remove(popup);
    _popups.emplace_back(popup);
}

void PopupStack::Remove(const UIPopup& popup) {
    std::erase_if(_popups, [&](const engine::Ref<UIPopup>& p) { return !p || p.Get() == &popup; });
}

std::vector<UIPopup*> PopupStack::TopDown() const {
    std::vector<UIPopup*> out;
    for (auto it = _popups.rbegin(); it != _popups.rend(); ++it)
        if (auto* p = it->Get()) out.push_back(p);
    return out;
}

int PopupStack::IndexOf(const UIPopup& popup) const {
    int index = 0;
    for (const auto& p : _popups) {
        if (!p) continue;
        if (p.Get() == &popup) return index;
        ++index;
    }
    return -1;
}

}  // namespace ui
