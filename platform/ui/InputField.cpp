#include "ui/InputField.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "ui/DebugQuote.h"
#include "ui/EventSystem.h"

namespace ui {
namespace {

// Byte length of the first `chars` UTF-8 characters of `text`.
std::size_t Utf8Prefix(const std::string& text, std::size_t chars) {
    std::size_t i = 0;
    for (std::size_t n = 0; i < text.size() && n < chars; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

}  // namespace

InputField::InputField(engine::SceneObject& owner, std::string text)
    : Selectable(owner), _text(std::make_shared<std::string>(std::move(text))) {}

std::string InputField::Limited(const std::string& text) const {
    if (_characterLimit <= 0) return text;
    return text.substr(0, Utf8Prefix(text, static_cast<std::size_t>(_characterLimit)));
}

void InputField::SetText(const std::string& text) {
    std::string value = Limited(text);
    if (value == *_text) return;
    *_text = std::move(value);
    _changes.OnNext(*_text);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    *_text = Limited(text);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    SetText(*_text);
}

rx::Observable<std::string> InputField::ObserveText() const {
    auto text = _text;
    auto changes = _changes.AsObservable();
    return rx::Observable<std::string>([text, changes](rx::Observer<std::string> o) {
        o.Next(*text);
        return changes.Subscribe(std::move(o));
    });
}

void InputField::Select() {
    if (!_focused) _focused = true;
    EventSystem::Instance().SetSelectedObject(&GameObject());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    _focused = false;
    if (engine::Engine::TryCurrent()) {
        auto& events = EventSystem::Instance();
        if (events.SelectedObject() == &GameObject()) events.SetSelectedObject(nullptr);
    }
    _endEdit.OnNext(*_text);
}

void InputField::EnterText(const std::string& text) {
    Select();
    SetText(text);
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData& /*data*/) {
    if (IsInteractableInHierarchy()) Select();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

std::string InputField::DebugState() const {
    return DebugQuote(*_text);
}

}  // namespace ui
