/*
 * Resolves a screen point to one scene object by trying three sources in turn and stopping at the
 * first hit: popups, then root canvases, then the physics raycasters. The first two share HitTree,
 * a depth-first search that visits what lies on top first. Nothing is kept between calls, so a
 * query that gets past the popups collects and sorts the canvases anew.
 */
#include "ui/Raycaster.h"

#include <algorithm>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/IRaycastTarget.h"
#include "ui/PhysicsRaycaster.h"
#include "ui/PopupDatabase.h"
#include "ui/PopupStack.h"
#include "ui/UIPopup.h"

namespace ui {
namespace {

struct RootCanvas {
    engine::SceneObject* object;
    int sortingOrder;
    int hierarchyOrder;
};

// Root canvases below `object` (not descending into a canvas once found), in hierarchy order.
void CollectCanvases(engine::SceneObject& object, const engine::SceneObject* skip,
                     std::vector<RootCanvas>& out) {
    // Skipping the popups root keeps popups, already tried through the stack, from being tested
    // again as ordinary canvases. A null `skip` matches no object.
    if (&object == skip || !object.ActiveSelf()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        // The size before the insertion numbers the canvases 0, 1, 2 and so on across all scenes,
        // because every call appends to the same list.
        out.push_back({&object, canvas->SortingOrder(), static_cast<int>(out.size())});
        // A canvas nested under this one is reached by HitTree as part of this tree, so listing it
        // too would test it twice.
        return;
    }
    for (auto* child : object.Children()) CollectCanvases(*child, skip, out);
}

}  // namespace

engine::SceneObject* Raycaster::Raycast(engine::Engine& engine, glm::vec2 screenPoint) {
    for (UIPopup* popup : PopupStack::Instance().TopDown()) {
        engine::SceneObject& root = popup->GameObject();
        if (!root.ActiveInHierarchy()) continue;
        if (auto* hit = HitTree(root, screenPoint)) return hit;
    }
    const engine::SceneObject* popupsRoot = PopupDatabase::Instance().ExistingPopupsRoot();
    std::vector<RootCanvas> canvases;
    std::vector<engine::Scene*> scenes = engine.Scenes().LoadedScenes();
    scenes.push_back(&engine.Scenes().PersistentScene());
    for (auto* scene : scenes)
        for (auto* root : scene->RootObjects()) CollectCanvases(*root, popupsRoot, canvases);
    // Canvases collected with sorting orders 0, 5, 5 are tried as the third, the second, then the
    // first.
    std::stable_sort(canvases.begin(), canvases.end(), [](const RootCanvas& a, const RootCanvas& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder
                                                : a.hierarchyOrder > b.hierarchyOrder;
    });
    for (const auto& canvas : canvases)
        if (auto* hit = HitTree(*canvas.object, screenPoint)) return hit;
    return RaycastWorld(screenPoint);
}

engine::SceneObject* Raycaster::RaycastWorld(glm::vec2 screenPoint) {
    std::vector<const PhysicsRaycaster*> raycasters;
    for (const auto* c : engine::Camera::AllCameras())
        for (const auto* r : c->GameObject().GetComponents<PhysicsRaycaster>())
            if (r->IsActiveAndEnabled()) raycasters.push_back(r);
    // Cameras come in ascending depth: the top-most is the last.
    for (auto it = raycasters.rbegin(); it != raycasters.rend(); ++it)
        if (auto* hit = (*it)->Raycast(screenPoint)) return hit;
    return nullptr;
}

engine::SceneObject* Raycaster::HitTree(engine::SceneObject& object, glm::vec2 screenPoint) {
    // ActiveSelf is enough because the descent stops at the first inactive object; for a popup,
    // Raycast has already checked the ancestors.
    if (!object.ActiveSelf()) return nullptr;
    for (const auto* g : object.GetComponents<CanvasGroup>())
        if (g->Enabled() && !g->BlocksRaycasts()) return nullptr;
    const auto children = object.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* hit = HitTree(**it, screenPoint)) return hit;
    for (auto* c : object.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* target = dynamic_cast<const IRaycastTarget*>(c); target && target->RaycastHit(screenPoint))
            return &object;
    }
    return nullptr;
}

}  // namespace ui
