/*
 * Clamps a progress value, writes it to the fill image and then publishes it.
 */
#include "ui/Progressor.h"

#include <algorithm>
#include <cmath>

#include "ui/Image.h"

namespace ui {

Progressor::Progressor(engine::SceneObject& owner, Image* fill) : Component(owner), _fill(fill) {
    ShowOnFill();
}

void Progressor::SetProgress(float value) {
    // NaN passes through std::clamp and equals nothing, so the checks below would let it reach the
    // image and the subscribers.
    if (std::isnan(value)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == _value.Value()) return;
    // The bar shows the value before anyone hears of it.
    if (auto* image = _fill.Get()) image->SetFillAmount(value);
    _value.SetValue(value);
}

void Progressor::SetFillImage(Image* fill) {
    _fill = fill;
    ShowOnFill();
}

void Progressor::ShowOnFill() {
    if (auto* image = _fill.Get()) image->SetFillAmount(_value.Value());
}

}  // namespace ui
