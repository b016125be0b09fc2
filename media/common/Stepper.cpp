#include "media/common/Stepper.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "rx-engine/Timers.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace vexo::common {

Stepper::Stepper(engine::SceneObject& owner, ui::Button& decrementButton_, ui::Button& incrementButton_,
                 ui::Text& displayText_)
    : Component(owner),
      decrementButton(decrementButton_),
      incrementButton(incrementButton_),
      displayText(displayText_) {}

void Stepper::SetValue(int v) {
    _value = v;
    StepBy(0);
}

void Stepper::StepBy(int amount) {
    _value += amount;
    if (_wrap) {
        if (_value > _maximum)
            _value = _minimum;
        else if (_value < _minimum)
            _value = _maximum;
    } else {
        _value = std::clamp(_value, _minimum, std::max(_minimum, _maximum));
        if (auto* b = decrementButton.Get()) b->SetInteractable(_minimum < _value);
        if (auto* b = incrementButton.Get()) b->SetInteractable(_value < _maximum);
    }
    if (auto* t = displayText.Get()) t->SetText(std::to_string(_value));
    onValueChanged.Invoke(_value);
}

void Stepper::Start() {
    StepBy(0);
    engine::Ref<Stepper> self(this);
    if (auto* b = decrementButton.Get()) {
        rx::AddTo(b->OnClick().Subscribe([self](rx::Unit) {
            if (auto* s = self.Get()) s->StepDown();
        }),
                  *this);
        WireHold(*b, &Stepper::StepDown, _decrementRepeat);
    }
    if (auto* b = incrementButton.Get()) {
        rx::AddTo(b->OnClick().Subscribe([self](rx::Unit) {
            if (auto* s = self.Get()) s->StepUp();
        }),
                  *this);
        WireHold(*b, &Stepper::StepUp, _incrementRepeat);
    }
}

void Stepper::WireHold(ui::Button& button, void (Stepper::*step)(), rx::SerialDisposable& repeat) {
    engine::Ref<Stepper> self(this);
    rx::SerialDisposable* slot = &repeat;  // a member of this stepper; used only while it lives
    rx::AddTo(button.OnPointerDownAsObservable().Subscribe([self, step, slot](const ui::PointerEventData&) {
        if (!self) return;
        slot->Set(rx::Timer(HoldDelay, RepeatPeriod).Subscribe([self, step](long) {
            if (auto* s = self.Get()) (s->*step)();
        }));
    }),
              *this);
    rx::AddTo(button.OnPointerUpAsObservable().Subscribe([self, slot](const ui::PointerEventData&) {
        if (self) slot->Dispose();
    }),
              *this);
}

}  // namespace vexo::common
