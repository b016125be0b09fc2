#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/Disposable.h"

namespace ui {
class UIPopup;
}

namespace vexo::common {

// Hides its popup a fixed time after each show starts (the popup's own animation length).
class SelfHidingPopup : public engine::Component {
public:
    SelfHidingPopup(engine::SceneObject& owner, ui::UIPopup& popup, double seconds);
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<ui::UIPopup> _popup;
    double _seconds;
    rx::SerialDisposable _timer;
};

}  // namespace vexo::common
