#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "support/CanvasTestScene.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"

namespace widget_test {

// A test engine with one loaded scene holding a screen-sized canvas; rectangles in screen
// pixels; presses and releases applied as the host applies them (at the start of a frame, which
// then runs), and pointer taps through the engine's input.
class WidgetTestScene : public testing_support::CanvasTestScene {
public:
    ui::Button& AddButton(const std::string& name, engine::Rect rect) {
        auto& o = AddRect(*canvas, name, rect);
        o.AddComponent<ui::Image>();
        return o.AddComponent<ui::Button>();
    }
};

}  // namespace widget_test
