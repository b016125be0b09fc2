/*
 * Each enable starts a timer that hides the popup when it fires, and a disable cancels it.
 */
#include "media/popup/SelfHidingPopup.h"

#include "rx/Timers.h"
#include "ui/UIPopup.h"

namespace vexo::common {

SelfHidingPopup::SelfHidingPopup(engine::SceneObject& owner, ui::UIPopup& popup, double seconds)
    : Component(owner), _popup(popup), _seconds(seconds) {}

void SelfHidingPopup::OnEnable() {
    _timer.Set(rx::Timer(_seconds).Subscribe([this](long) {
        // The reference may give null by the time the timer fires.
        if (auto* p = _popup.Get()) p->Hide(false);
    }));
}

void SelfHidingPopup::OnDisable() {
    _timer.Dispose();
}

}  // namespace vexo::common
