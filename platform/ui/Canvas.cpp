/*
 * Ties a UI tree to pointer input on construction, sizes it to the screen on request and finds the
 * root canvas of an object.
 */
#include "ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "ui/EventSystem.h"

namespace ui {

Canvas::Canvas(engine::SceneObject& owner, int sortingOrder) : Component(owner), _sortingOrder(sortingOrder) {
    EventSystem::Instance();  // a UI tree takes pointer input
}

void Canvas::FitToScreen() {
    const engine::Screen& screen = engine::Engine::Current().GetScreen();
    engine::Transform& t = GetTransform();
    t.SetPivot({0, 0});
    t.SetSizeDelta({static_cast<float>(screen.Width()), static_cast<float>(screen.Height())});
    t.SetLocalPosition({0, 0, 0});
}

Canvas* Canvas::RootCanvasOf(const engine::SceneObject& object) {
    Canvas* root = nullptr;
    // Goes on past the first canvas found, so the last one kept is the outermost; disabled
    // canvases count too.
    for (const engine::SceneObject* o = &object; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace ui
