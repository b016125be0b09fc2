#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "ui/PointerEventData.h"

namespace ui {

class Button;

// The framework's button, built on a Button on the same object (one is added when missing).
// A completed tap raises the button's click at once, in the frame of the release; the
// framework's click action follows after its own handling, in the next frame's update phase.
class UIButton : public engine::Component {
public:
    explicit UIButton(engine::SceneObject& owner) : Component(owner) {}

    void Awake() override;

    Button& GetButton() const;
    bool Interactable() const;
    void SetInteractable(bool interactable);
    // The name the framework addresses the button by (the object's name unless set).
    const std::string& ButtonName() const;
    void SetButtonName(std::string name) { _buttonName = std::move(name); }

    // The underlying button's click, at once on the release.
    rx::Observable<rx::Unit> OnButtonClick() const;
    // The framework's click action, in the frame after the button's click.
    rx::Observable<rx::Unit> OnClickAction() const { return _clickAction.AsObservable(); }
    rx::Observable<PointerEventData> OnPointerDown() const;
    rx::Observable<PointerEventData> OnPointerUp() const;

    std::string DebugState() const override;

private:
    engine::Ref<Button> _button;
    std::string _buttonName;
    rx::Subject<rx::Unit> _clickAction;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace ui
