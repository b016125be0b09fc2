#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/Toggle.h"

namespace vexo::scene::home::view {

// The language dial: one toggle for Simplified and one for Traditional Chinese; a tap switches
// the UI language, and the dial shows the current one when it starts.
class CircleView : public engine::Component {
public:
    static constexpr const char* SimplifiedChinese = "Chinese (Simplified)";
    static constexpr const char* TraditionalChinese = "Chinese (Traditional)";

    CircleView(engine::SceneObject& owner, ui::Toggle& cnToggle_, ui::Toggle& twToggle_)
        : Component(owner), cnToggle(cnToggle_), twToggle(twToggle_) {}

    void Start() override;

    engine::Ref<ui::Toggle> cnToggle;
    engine::Ref<ui::Toggle> twToggle;
};

}  // namespace vexo::scene::home::view
