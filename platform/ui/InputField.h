#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "rx/Subject.h"
#include "ui/Selectable.h"

namespace ui {

class Text;

// A single text entry. A tap focuses it; typing changes the text (cut to the character limit,
// counted in characters, not bytes) and ends with the end-of-edit event. A password field shows
// one bullet a character, on its text component and to the console, never the text itself.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, Password };
    static constexpr const char* Bullet = "\u2022";

    explicit InputField(engine::SceneObject& owner, std::string text = {});

    const std::string& Text() const { return *_text; }
    // Sets the text (cut to the limit), raising the value change when it differs.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // 0: no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    // What the field shows: the text, or one bullet a character for a password.
    std::string DisplayText() const;
    // The label that shows the display text (none: the field shows nothing of its own).
    void SetTextComponent(ui::Text& text);
    // The hint shown while the field is empty (its text component is disabled while the field
    // holds text, so the two never draw over each other).
    void SetPlaceholder(ui::Text& placeholder);

    // Each change of the text.
    rx::Observable<std::string> OnValueChanged() const { return _changes.AsObservable(); }
    // The current text at once, then each change.
    rx::Observable<std::string> ObserveText() const;
    // The text when an edit ends.
    rx::Observable<std::string> OnEndEdit() const { return _endEdit.AsObservable(); }

    bool IsFocused() const { return _focused; }
    // Focuses the field and makes it the selected object.
    void Select() override;
    // Ends the edit under way (raising the end of edit).
    void DeactivateInputField();
    // What a user typing `text` does: focus, replace the text, end the edit.
    void EnterText(const std::string& text);

    void OnPointerClick(const PointerEventData& data) override;
    void OnDisable() override;
    std::string DebugState() const override;

private:
    std::string Limited(const std::string& text) const;
    void Refresh();

    // Shared with the streams handed out, which may outlive the field.
    std::shared_ptr<std::string> _text;
    rx::Subject<std::string> _changes;
    int _characterLimit = 0;
    bool _focused = false;
    rx::Subject<std::string> _endEdit;
    ContentType _contentType = ContentType::Standard;
    engine::Ref<ui::Text> _textComponent;
    engine::Ref<ui::Text> _placeholder;
};

}  // namespace ui
