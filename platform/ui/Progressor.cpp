#include "ui/Progressor.h"

#include <algorithm>

namespace ui {

void Progressor::SetProgress(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == _value) return;
    _value = value;
    _changed.OnNext(value);
}

}  // namespace ui
