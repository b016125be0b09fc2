#pragma once

#include <vector>

#include "engine/Object.h"

namespace ui {

class UIPopup;

// The popups on screen (from their show start until their hide has finished) in the order they
// were shown; the last shown is on top. One per engine.
class PopupStack {
public:
    static PopupStack& Instance();

    // Puts `popup` on top.
    void Push(UIPopup& popup);
    void Remove(const UIPopup& popup);
    // Live popups, the top one first.
    std::vector<UIPopup*> TopDown() const;
    // The position from the bottom (0), or -1 when not on screen.
    int IndexOf(const UIPopup& popup) const;

private:
    std::vector<engine::Ref<UIPopup>> _popups;
};

}  // namespace ui
