#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"

namespace widget_test {

// A test engine with one loaded scene holding a screen-sized canvas; rectangles in screen
// pixels; presses and releases applied as the host applies them (at the start of a frame, which
// then runs), and pointer taps through the engine's input.
class WidgetTestScene {
public:
    WidgetTestScene() {
        auto& e = t.Engine();
        e.Scenes().Register("Main", [](engine::Scene&) {});
        e.Scenes().LoadScene("Main");
        t.Step();
        canvas = &e.CreateObject("Canvas");
        canvas->AddComponent<ui::Canvas>().FitToScreen();
        t.Step();
    }

    engine::Engine& E() { return t.Engine(); }

    // A child of `parent` covering `rect` (pivot at its bottom left).
    static engine::SceneObject& AddRect(engine::SceneObject& parent, const std::string& name,
                                        engine::Rect rect) {
        auto& o = parent.CreateChild(name);
        o.GetTransform().SetPivot({0, 0});
        o.GetTransform().SetAnchoredPosition({rect.x, rect.y});
        o.GetTransform().SetSizeDelta({rect.width, rect.height});
        return o;
    }
    ui::Button& AddButton(const std::string& name, engine::Rect rect) {
        auto& o = AddRect(*canvas, name, rect);
        o.AddComponent<ui::Image>();
        return o.AddComponent<ui::Button>();
    }

    // The console's press and release of an object, each in its own frame.
    void Press(engine::SceneObject& o) {
        E().Post(engine::Phase::Input, [&o] { ui::EventSystem::Instance().Press(o); });
        t.Step();
    }
    void Release(engine::SceneObject& o) {
        E().Post(engine::Phase::Input, [&o] { ui::EventSystem::Instance().Release(o); });
        t.Step();
    }
    void Tap(engine::SceneObject& o) {
        Press(o);
        Release(o);
    }
    // A pointer press at `p` in one frame and its release in the next.
    void PointerTap(glm::vec2 p) {
        E().GetInput().QueueMouse(true, p);
        t.Step();
        E().GetInput().QueueMouse(false, p);
        t.Step();
    }

    testing_support::TestEngine t;
    engine::SceneObject* canvas = nullptr;
};

}  // namespace widget_test
