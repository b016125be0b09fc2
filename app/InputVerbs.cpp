#include <climits>
#include <memory>

#include "app/ConsoleVerbs.h"
#include "app/ObjectPath.h"
#include "engine/Input.h"
#include "ui/EventSystem.h"
#include "ui/InputField.h"

namespace app {
namespace {

// What the console's last press pressed: the object its PATH named and the handler object that
// took the press (the object or the nearest one above it with a pointer handler).
struct PressState {
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::SceneObject> handler;
};

// Presses the object at `path` at the start of the next frame and runs that frame.
void Press(Host& host, PressState& pressed, const std::string& path) {
    auto& object = ResolveLive(host.Engine(), path);
    auto& events = ui::EventSystem::Instance();
    if (auto why = events.WhyNotInteractable(object))
        throw SessionError("cannot press '" + Printable(path) + "': " + *why);
    pressed = {engine::Ref<engine::SceneObject>(object),
               engine::Ref<engine::SceneObject>(ui::EventSystem::FindHandlerObject(object))};
    engine::Ref<engine::SceneObject> ref(object);
    bool done = false;
    host.Engine().Post(engine::Phase::Input, [ref, &done] {
        if (auto* o = ref.Get()) done = ui::EventSystem::Instance().Press(*o);
    });
    host.RunFrame();
    if (!done) {
        pressed = {};
        throw SessionError("could not press '" + Printable(path) + "'");
    }
}

// Lifts the last press at the start of the next frame and runs that frame. As a finger's, the
// release reaches the pressed object whatever the press made of it: a button that turned itself
// off or away is released without a click, and one that went is simply let go.
void ReleasePressed(Host& host, PressState& pressed) {
    const PressState lifted = pressed;
    pressed = {};
    host.Engine().Post(engine::Phase::Input, [lifted] {
        auto* handler = lifted.handler.Get();
        if (!handler) return;
        // Over the object pressed while it is there, as the press was.
        auto* object = lifted.object.Get();
        ui::EventSystem::Instance().Release(object ? *object : *handler);
    });
    host.RunFrame();
}

// `release PATH`: lifts the last press, which must have pressed the object at `path`.
void Release(Host& host, PressState& pressed, const std::string& path) {
    auto& object = ResolveLive(host.Engine(), path);
    const bool isPressed =
        pressed.handler.Get() && (pressed.object.Get() == &object || pressed.handler.Get() == &object ||
                                  ui::EventSystem::FindHandlerObject(object) == pressed.handler.Get());
    if (!isPressed) throw SessionError("could not release '" + Printable(path) + "': it is not pressed");
    ReleasePressed(host, pressed);
}

void Type(Host& host, const std::string& path, const std::string& text) {
    auto& object = ResolveLive(host.Engine(), path);
    auto* field = object.GetComponent<ui::InputField>();
    if (!field) throw SessionError("'" + Printable(path) + "' has no input field");
    if (auto why = ui::EventSystem::Instance().WhyNotInteractable(object))
        throw SessionError("cannot type into '" + Printable(path) + "': " + *why);
    engine::Ref<ui::InputField> ref(field);
    host.Engine().Post(engine::Phase::Input, [ref, text] {
        if (auto* f = ref.Get()) f->EnterText(text);
    });
    host.RunFrame();
}

}  // namespace

void AddInputVerbs(VerbTable& table, Host& host) {
    table.Add({"scene", "NAME", "fires the scene change, as a scene's button would", 1, 1,
               [&host](const VerbArgs& a) {
                   if (!host.Engine().Scenes().HasScene(a.Text(0)))
                       throw SessionError("no scene is named '" + a.Shown(0) + "'");
                   host.App().ChangeScene(a.Text(0));
               }});
    auto pressed = std::make_shared<PressState>();
    table.Add({"tap", "PATH", "presses and releases the object at PATH on two frames", 1, 1,
               [&host, pressed](const VerbArgs& a) {
                   Press(host, *pressed, a.Text(0));
                   ReleasePressed(host, *pressed);
               }});
    table.Add({"press", "PATH", "presses the object at PATH", 1, 1,
               [&host, pressed](const VerbArgs& a) { Press(host, *pressed, a.Text(0)); }});
    table.Add({"release", "PATH", "releases the object at PATH, pressed before", 1, 1,
               [&host, pressed](const VerbArgs& a) { Release(host, *pressed, a.Text(0)); }});
    table.Add({"hold", "PATH SECONDS", "presses the object at PATH, runs SECONDS, releases it", 2, 2,
               [&host, pressed](const VerbArgs& a) {
                   const double seconds = a.Seconds(1);
                   Press(host, *pressed, a.Text(0));
                   host.RunSeconds(seconds);
                   ReleasePressed(host, *pressed);
               }});
    table.Add({"type", "PATH TEXT", "enters TEXT into the input field at PATH", 2, 2,
               [&host](const VerbArgs& a) { Type(host, a.Text(0), a.Text(1)); }});
    table.Add({"key", "back", "presses and releases the back key", 1, 1, [&host](const VerbArgs& a) {
                   a.Choice(0, {"back"});
                   auto& input = host.Engine().GetInput();
                   input.QueueKey(engine::KeyCode::Escape, true);
                   host.RunFrame();
                   input.QueueKey(engine::KeyCode::Escape, false);
               }});
    table.Add({"touch", "down|move|up ID X Y", "a touch at screen pixels X Y, origin at the bottom left", 4,
               4, [&host](const VerbArgs& a) {
                   constexpr engine::TouchPhase phases[] = {
                       engine::TouchPhase::Began, engine::TouchPhase::Moved, engine::TouchPhase::Ended};
                   const auto phase = phases[a.Choice(0, {"down", "move", "up"})];
                   const int id = a.Number(1, "a touch id", 0, INT_MAX);
                   const int x = a.Number(2, "a whole number of pixels", INT_MIN, INT_MAX);
                   const int y = a.Number(3, "a whole number of pixels", INT_MIN, INT_MAX);
                   host.Engine().GetInput().QueueTouch(
                       id, phase, glm::vec2(static_cast<float>(x), static_cast<float>(y)));
                   host.RunFrame();
               }});
}

}  // namespace app
