#pragma once

#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "ui/DebugQuote.h"

namespace ui {

// Where a text's lines sit in its rectangle: the row (upper, middle, lower) and the column
// (left, centre, right).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Lines wider than the rectangle: broken into more lines (Wrap) or left to run past its sides.
enum class HorizontalWrapMode { Wrap, Overflow };
// Lines below the rectangle: left out when they do not fit whole (Truncate) or drawn past it.
enum class VerticalWrapMode { Truncate, Overflow };

// A text label: UTF-8 text drawn in its rectangle with a size in pixels, a colour, an anchor and
// the two overflow modes. Unless told otherwise it is centred in its rectangle, wraps at its width
// and leaves out the lines below it, as a label on a button or a panel wants. Kept header-only so
// that the localisation module can drive it.
class Text : public engine::Component {
public:
    static constexpr int DefaultFontSize = 32;

    explicit Text(engine::SceneObject& owner, std::string text = {})
        : Component(owner), _text(std::move(text)) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    // The font's size in pixels (the em square) at the transform's scale 1; at least 1.
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size < 1 ? 1 : size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { _horizontalOverflow = mode; }
    VerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { _verticalOverflow = mode; }

    std::string DebugState() const override { return DebugQuote(_text); }

private:
    std::string _text;
    glm::vec4 _color{0, 0, 0, 1};
    int _fontSize = DefaultFontSize;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
};

}  // namespace ui
