#include "ui/UIButton.h"

#include "engine/SceneObject.h"
#include "ui/Button.h"
#include "ui/DebugQuote.h"
#include "ui/EventSystem.h"

namespace ui {

void UIButton::Awake() {
    Button* button = GameObject().GetComponent<Button>();
    if (!button) button = &GameObject().AddComponent<Button>();
    _button = button;
    engine::Ref<UIButton> self(this);
    button->OnClick()
        .Subscribe([self](rx::Unit) {
            EventSystem::Instance().RunInNextUpdate([self] {
                if (auto* b = self.Get()) b->_clickAction.OnNext({});
            });
        })
        .AddTo(_subscriptions);
}

Button& UIButton::GetButton() const {
    return *_button;
}

bool UIButton::Interactable() const {
    return GetButton().Interactable();
}

void UIButton::SetInteractable(bool interactable) {
    GetButton().SetInteractable(interactable);
}

const std::string& UIButton::ButtonName() const {
    return _buttonName.empty() ? GameObject().Name() : _buttonName;
}

rx::Observable<rx::Unit> UIButton::OnButtonClick() const {
    return GetButton().OnClick();
}

rx::Observable<PointerEventData> UIButton::OnPointerDown() const {
    return GetButton().OnPointerDownAsObservable();
}

rx::Observable<PointerEventData> UIButton::OnPointerUp() const {
    return GetButton().OnPointerUpAsObservable();
}

std::string UIButton::DebugState() const {
    const Button* button = _button.Get();
    return std::string("interactable=") + DebugBool(button && button->Interactable());
}

}  // namespace ui
