#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CanvasGroup.h"
#include "ui/InputField.h"

namespace vexo::core {

// The base of the home scene's panels: shown and hidden through the canvas group of the
// panel's object (which stays active), hiding its sibling panels on show, and clearing its
// input fields.
class PanelBase : public engine::Component {
public:
    virtual void Show(bool interactable = true, bool hideOther = true);
    virtual void Hide(bool interactable = true);
    virtual void ChangeMessageState(const std::string& message = "None") { (void)message; }
    virtual void Clear();

    void Awake() override;
    // "panel=Shown" or "panel=Hidden" (invisible and not taking pointer events), for the console.
    std::string DebugState() const override;

protected:
    explicit PanelBase(engine::SceneObject& owner) : Component(owner) {}
    ui::CanvasGroup& Group() const { return *_canvasGroup; }

    // The panels among the children of this panel's parent (itself included), in child order.
    std::vector<PanelBase*> Panels() const;
    // The input fields below this panel's object (not on the object itself).
    std::vector<ui::InputField*> Inputs() const;

private:
    engine::Ref<ui::CanvasGroup> _canvasGroup;
};

}  // namespace vexo::core
