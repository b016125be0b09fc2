/*
 * Holds the text in a shared string and shows it on the label and placeholder through Refresh.
 * SetText is the path that notifies: it cuts, compares, stores, refreshes and then raises the
 * change. Focus lives in a flag here and in the event system's selected object, and
 * DeactivateInputField lets go of both before it raises the end of edit.
 */
#include "ui/InputField.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "ui/DebugQuote.h"
#include "ui/EventSystem.h"
#include "ui/Text.h"

namespace ui {
namespace {

// Byte length of the first `chars` UTF-8 characters of `text`.
std::size_t Utf8Prefix(const std::string& text, std::size_t chars) {
    // Each round takes one lead byte and the continuation bytes (10xxxxxx) after it, so a cut
    // never splits a character: for "é1" and one character the result is 2.
    std::size_t i = 0;
    for (std::size_t n = 0; i < text.size() && n < chars; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

std::size_t Utf8Length(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

InputField::InputField(engine::SceneObject& owner, std::string text)
    : Selectable(owner), _text(std::make_shared<std::string>(std::move(text))) {}

std::string InputField::Limited(const std::string& text) const {
    // A negative limit also means no cut; cast to size_t it would become a huge count.
    if (_characterLimit <= 0) return text;
    return text.substr(0, Utf8Prefix(text, static_cast<std::size_t>(_characterLimit)));
}

void InputField::SetText(const std::string& text) {
    std::string value = Limited(text);
    // Compared after the cut: with a limit of 3 and "abc" held, setting "abcd" raises nothing.
    if (value == *_text) return;
    *_text = std::move(value);
    Refresh();
    _changes.OnNext(*_text);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    *_text = Limited(text);
    Refresh();
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    Refresh();
}

std::string InputField::DisplayText() const {
    if (_contentType == ContentType::Standard) return *_text;
    std::string bullets;
    for (std::size_t i = Utf8Length(*_text); i > 0; --i) bullets += Bullet;
    return bullets;
}

void InputField::SetTextComponent(ui::Text& text) {
    _textComponent = text;
    Refresh();
}

void InputField::SetPlaceholder(ui::Text& placeholder) {
    _placeholder = placeholder;
    Refresh();
}

void InputField::Refresh() {
    if (auto* label = _textComponent.Get()) label->SetText(DisplayText());
    if (auto* hint = _placeholder.Get()) hint->SetEnabled(_text->empty());
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    // Applies the new limit to the text held, which raises a change if it gets shorter. A higher
    // limit does not bring back what was cut.
    SetText(*_text);
}

rx::Observable<std::string> InputField::ObserveText() const {
    // The stream captures the shared string and the changes, not the field, so it can be
    // subscribed to after the field is gone.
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
    // Cleared first, so a nested call returns at the check above and the edit ends once.
    _focused = false;
    // Without a current engine the selection is left alone, but the end of edit is still raised.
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
    return DebugQuote(DisplayText());
}

}  // namespace ui
