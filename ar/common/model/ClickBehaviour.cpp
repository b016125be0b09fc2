/*
 * Passes clicks from the pointer event source on the same object on to this component's own
 * subject. The subscription is made once in Start, and a click that arrives while the component is
 * inactive or disabled is dropped.
 */
#include "ar/common/model/ClickBehaviour.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "ui/PointerEventSource.h"

namespace vexo::common::model {

void ClickBehaviour::Start() {
    _collider = GameObject().GetComponent<engine::Collider>();
    _eventTrigger = GameObject().GetComponent<ui::PointerEventSource>();
    if (!_eventTrigger) {
        base::Log::Error(
            fmt::format("ClickBehaviour on \"{}\" has no pointer event source on its object", Name()));
        return;
    }
    // The handler captures a Ref instead of this, so a click delivered after the component is gone
    // finds null and does nothing.
    engine::Ref<ClickBehaviour> self(this);
    _subscription =
        _eventTrigger->OnPointerClickAsObservable().Subscribe([self](const ui::PointerEventData&) {
            auto* me = self.Get();
            if (!me || !me->IsActiveAndEnabled()) return;
            base::Log::Info("click");
            me->_click.OnNext({});
        });
}

}  // namespace vexo::common::model
