#pragma once

#include "engine/Component.h"

namespace ui {

// Alpha and pointer settings for an object and everything under it. Nested groups combine:
// alphas multiply, interaction needs every group above to allow it, and one group that blocks
// no raycasts lets the pointer pass through its whole subtree. Disabled groups count for nothing.
class CanvasGroup : public engine::Component {
public:
    explicit CanvasGroup(engine::SceneObject& owner) : Component(owner) {}

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // The product of the alphas of the groups on `object` and its ancestors.
    static float CombinedAlpha(const engine::SceneObject& object);
    // The nearest group on `object` or an ancestor that is not interactable, or nullptr.
    static const CanvasGroup* NonInteractableGroup(const engine::SceneObject& object);
    // The nearest group on `object` or an ancestor that blocks no raycasts, or nullptr.
    static const CanvasGroup* NonBlockingGroup(const engine::SceneObject& object);
    static bool AllowsInteraction(const engine::SceneObject& object) { return !NonInteractableGroup(object); }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace ui
