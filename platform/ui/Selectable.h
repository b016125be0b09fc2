#pragma once

#include "engine/Component.h"
#include "rx/Subject.h"
#include "ui/IPointerHandler.h"

namespace ui {

// The base of the pressable controls (buttons, toggles, input fields): an interactable flag,
// pointer down and up streams, selection by the event system.
class Selectable : public engine::Component, public IPointerHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const override { return _interactable; }
    // The own flag and every canvas group above allow interaction.
    bool IsInteractableInHierarchy() const;

    // A press while interactable, and the release that ends it (also sent when the control is
    // disabled while pressed, so repeats driven by a hold always stop).
    rx::Observable<PointerEventData> OnPointerDownAsObservable() const { return _down.AsObservable(); }
    rx::Observable<PointerEventData> OnPointerUpAsObservable() const { return _up.AsObservable(); }
    bool IsPressed() const { return _pressed; }

    // Makes this the event system's selected object.
    virtual void Select();

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDisable() override;

protected:
    explicit Selectable(engine::SceneObject& owner);

private:
    bool _interactable = true;
    bool _pressed = false;
    PointerEventData _lastPress;
    rx::Subject<PointerEventData> _down;
    rx::Subject<PointerEventData> _up;
};

}  // namespace ui
