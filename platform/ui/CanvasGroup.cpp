/*
 * Combines the groups on an object and its ancestors by walking up the parents at each query.
 * Nothing is cached, so a changed group or parent counts from the next call.
 */
#include "ui/CanvasGroup.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace ui {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::CombinedAlpha(const engine::SceneObject& object) {
    float alpha = 1;
    // Two enabled groups of 0.5 give 0.25; with no group the result stays 1.
    for (const engine::SceneObject* o = &object; o; o = o->Parent())
        for (const auto* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled()) alpha *= g->Alpha();
    return alpha;
}

const CanvasGroup* CanvasGroup::NonInteractableGroup(const engine::SceneObject& object) {
    for (const engine::SceneObject* o = &object; o; o = o->Parent())
        for (const auto* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->Interactable()) return g;
    return nullptr;
}

const CanvasGroup* CanvasGroup::NonBlockingGroup(const engine::SceneObject& object) {
    for (const engine::SceneObject* o = &object; o; o = o->Parent())
        for (const auto* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->BlocksRaycasts()) return g;
    return nullptr;
}

}  // namespace ui
