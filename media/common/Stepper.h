#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "media/common/StepperValueChangedEvent.h"
#include "rx/Disposable.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace vexo::common {

// A whole-number up/down control: a value text between a decrement and an increment button.
// Every change is a step: the value moves by the amount, then wraps (a jump to the other end)
// or is clamped into Minimum..Maximum; when clamped, each button is interactable only while the
// value can still move its way. The text then shows the value and onValueChanged is raised, also
// when nothing changed. A click steps once; holding a button steps again every 0.02 s from 0.5 s
// after the press until the release (whose click adds one more step).
class Stepper : public engine::Component {
public:
    static constexpr double HoldDelay = 0.5;
    static constexpr double RepeatPeriod = 0.02;

    Stepper(engine::SceneObject& owner, ui::Button& decrementButton_, ui::Button& incrementButton_,
            ui::Text& displayText_);

    int Minimum() const { return _minimum; }
    void SetMinimum(int minimum) { _minimum = minimum; }
    int Maximum() const { return _maximum; }
    void SetMaximum(int maximum) { _maximum = maximum; }
    int Step() const { return _step; }
    void SetStep(int step) { _step = step; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    int Value() const { return _value; }

    // Sets the value, then steps by 0 (clamping or wrapping it and updating the buttons and text).
    void SetValue(int v);
    void StepUp() { StepBy(_step); }
    void StepDown() { StepBy(-_step); }

    // Steps by 0, then wires the buttons' clicks and holds (for as long as this object lives).
    void Start() override;

    engine::Ref<ui::Button> decrementButton;
    engine::Ref<ui::Button> incrementButton;
    engine::Ref<ui::Text> displayText;
    StepperValueChangedEvent onValueChanged;

private:
    void StepBy(int amount);
    // Repeats `step` while `button` is held.
    void WireHold(ui::Button& button, void (Stepper::*step)(), rx::SerialDisposable& repeat);

    int _minimum = 1;
    int _maximum = 60;
    int _step = 1;
    int _value = 30;
    bool _wrap = false;
    rx::SerialDisposable _decrementRepeat;
    rx::SerialDisposable _incrementRepeat;
};

}  // namespace vexo::common
