#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "support/TestEngine.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"

namespace testing_support {

// A test engine with one loaded scene holding a screen-sized canvas, helpers to lay out
// rectangles in screen pixels, and presses the way the host makes them.
class CanvasTestScene {
public:
    explicit CanvasTestScene(int screenWidth = 0, int screenHeight = 0) {
        auto& e = t.Engine();
        if (screenWidth > 0) e.GetScreen().SetSize(screenWidth, screenHeight);
        e.Scenes().Register("Main", [](engine::Scene&) {});
        e.Scenes().LoadScene("Main");
        t.Step();
        canvas = &e.CreateObject("Canvas");
        canvas->AddComponent<ui::Canvas>().FitToScreen();
        t.Step();
    }

    engine::Engine& E() { return t.Engine(); }

    // A child of `parent` covering `rect` (relative to the parent's origin, pivot at its bottom left).
    static engine::SceneObject& AddRect(engine::SceneObject& parent, const std::string& name,
                                        engine::Rect rect) {
        auto& o = parent.CreateChild(name);
        o.GetTransform().SetPivot({0, 0});
        o.GetTransform().SetAnchoredPosition({rect.x, rect.y});
        o.GetTransform().SetSizeDelta({rect.width, rect.height});
        return o;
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

    TestEngine t;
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

}  // namespace testing_support
