#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "support/CanvasTestScene.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/UIButton.h"

namespace ui_test {

// A test engine with one loaded scene holding a screen-sized canvas, and helpers to lay out
// rectangles and to press things the way the host does.
class UiTestScene : public testing_support::CanvasTestScene {
public:
    static ui::UIButton& AddButton(engine::SceneObject& parent, const std::string& name, engine::Rect rect) {
        auto& o = AddRect(parent, name, rect);
        o.AddComponent<ui::Image>("button");
        return o.AddComponent<ui::UIButton>();
    }
};

}  // namespace ui_test
