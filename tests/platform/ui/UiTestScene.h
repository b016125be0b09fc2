#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "support/TestEngine.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/UIButton.h"

namespace ui_test {

// A test engine with one loaded scene holding a screen-sized canvas, and helpers to lay out
// rectangles and to press things the way the host does.
class UiTestScene {
public:
    UiTestScene() {
        auto& e = t.Engine();
        e.Scenes().Register("Main", [](engine::Scene&) {});
        e.Scenes().LoadScene("Main");
        canvas = &e.CreateObject("Canvas");
        canvas->AddComponent<ui::Canvas>().FitToScreen();
        t.Step();
    }

    engine::Engine& E() { return t.Engine(); }

    // A child of `parent` covering `rect` (relative to the parent's origin, pivot at the
    // bottom left).
    static engine::SceneObject& AddRect(engine::SceneObject& parent, const std::string& name,
                                        engine::Rect rect) {
        auto& o = parent.CreateChild(name);
        o.GetTransform().SetPivot({0, 0});
        o.GetTransform().SetAnchoredPosition({rect.x, rect.y});
        o.GetTransform().SetSizeDelta({rect.width, rect.height});
        return o;
    }
    static ui::UIButton& AddButton(engine::SceneObject& parent, const std::string& name, engine::Rect rect) {
        auto& o = AddRect(parent, name, rect);
        o.AddComponent<ui::Image>("button");
        return o.AddComponent<ui::UIButton>();
    }

    // A pointer press at `p` in one frame and its release in the next.
    void PointerTap(glm::vec2 p) {
        E().GetInput().QueueMouse(true, p);
        t.Step();
        E().GetInput().QueueMouse(false, p);
        t.Step();
    }
    // As the console's press and release: applied at the start of the next frame, which runs.
    bool Press(engine::SceneObject& o) {
        return Apply([&o] { return ui::EventSystem::Instance().Press(o); });
    }
    bool Release(engine::SceneObject& o) {
        return Apply([&o] { return ui::EventSystem::Instance().Release(o); });
    }
    void Tap(engine::SceneObject& o) {
        Press(o);
        Release(o);
    }

    testing_support::TestEngine t;
    engine::SceneObject* canvas = nullptr;

private:
    template <typename F>
    bool Apply(F f) {
        bool result = false;
        E().Post(engine::Phase::Input, [&] { result = f(); });
        t.Step();
        return result;
    }
};

}  // namespace ui_test
