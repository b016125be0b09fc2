#include <climits>

#include "app/ConsoleVerbs.h"
#include "app/ObjectPath.h"
#include "engine/Input.h"
#include "ui/EventSystem.h"
#include "ui/InputField.h"

namespace app {
namespace {

// Presses or releases the object at `path` at the start of the next frame and runs that frame.
void Pointer(Host& host, const std::string& path, bool press) {
    auto& object = ResolveLive(host.Engine(), path);
    auto& events = ui::EventSystem::Instance();
    if (press) {
        if (auto why = events.WhyNotInteractable(object))
            throw SessionError("cannot press '" + Printable(path) + "': " + *why);
    }
    engine::Ref<engine::SceneObject> ref(object);
    bool done = false;
    host.Engine().Post(engine::Phase::Input, [ref, press, &done] {
        if (auto* o = ref.Get())
            done = press ? ui::EventSystem::Instance().Press(*o) : ui::EventSystem::Instance().Release(*o);
    });
    host.RunFrame();
    if (!done)
        throw SessionError(std::string(press ? "could not press '" : "could not release '") +
                           Printable(path) + "'");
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
               [&host](const VerbArgs& a) { host.App().ChangeScene(a.Text(0)); }});
    table.Add({"tap", "PATH", "presses and releases the object at PATH on two frames", 1, 1,
               [&host](const VerbArgs& a) {
                   Pointer(host, a.Text(0), true);
                   Pointer(host, a.Text(0), false);
               }});
    table.Add({"press", "PATH", "presses the object at PATH", 1, 1,
               [&host](const VerbArgs& a) { Pointer(host, a.Text(0), true); }});
    table.Add({"release", "PATH", "releases the object at PATH", 1, 1,
               [&host](const VerbArgs& a) { Pointer(host, a.Text(0), false); }});
    table.Add({"hold", "PATH SECONDS", "presses the object at PATH, runs SECONDS, releases it", 2, 2,
               [&host](const VerbArgs& a) {
                   const double seconds = a.Seconds(1);
                   Pointer(host, a.Text(0), true);
                   host.RunSeconds(seconds);
                   Pointer(host, a.Text(0), false);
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
