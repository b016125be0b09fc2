/*
 * Shows and hides a panel by setting alpha, raycast blocking and interactability on its canvas
 * group. Awake has to run first, because Show and Hide dereference the group it finds or adds.
 * Showing a panel can first hide the other panels under the same parent.
 */
#include "shell/core/PanelBase.h"

#include "engine/SceneObject.h"

namespace vexo::core {

void PanelBase::Awake() {
    auto* group = GameObject().GetComponent<ui::CanvasGroup>();
    _canvasGroup = group ? group : &GameObject().AddComponent<ui::CanvasGroup>();
}

std::vector<PanelBase*> PanelBase::Panels() const {
    std::vector<PanelBase*> out;
    auto* parent = GameObject().Parent();
    // A root object has no sibling list to read, so the panel stands alone and Show finds nothing
    // else to hide.
    if (!parent) {
        out.push_back(const_cast<PanelBase*>(this));
        return out;
    }
    for (auto* child : parent->Children())
        if (auto* panel = child->GetComponent<PanelBase>()) out.push_back(panel);
    return out;
}

std::vector<ui::InputField*> PanelBase::Inputs() const {
    std::vector<ui::InputField*> out;
    for (auto* o : GameObject().Descendants(true, false))
        for (auto* field : o->GetComponents<ui::InputField>()) out.push_back(field);
    return out;
}

void PanelBase::Show(bool interactable, bool hideOther) {
    if (hideOther)
        for (auto* panel : Panels())
            if (panel != this) panel->Hide(true);
    auto& g = Group();
    g.SetAlpha(1);
    g.SetBlocksRaycasts(true);
    g.SetInteractable(interactable);
}

void PanelBase::Hide(bool interactable) {
    auto& g = Group();
    g.SetAlpha(0);
    g.SetBlocksRaycasts(false);
    g.SetInteractable(interactable);
}

std::string PanelBase::DebugState() const {
    const auto* g = _canvasGroup.Get();
    // Before Awake there is no group, and the panel counts as shown. With a group, zero alpha or
    // unblocked raycasts is each enough for hidden.
    const bool shown = !g || (g->Alpha() > 0 && g->BlocksRaycasts());
    return shown ? "panel=Shown" : "panel=Hidden";
}

void PanelBase::Clear() {
    for (auto* field : Inputs()) field->SetText("");
}

}  // namespace vexo::core
