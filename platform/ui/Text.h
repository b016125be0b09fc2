#pragma once

#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "ui/DebugQuote.h"

namespace ui {

// A text label. Kept header-only so that the localisation module can drive it.
class Text : public engine::Component {
public:
    explicit Text(engine::SceneObject& owner, std::string text = {})
        : Component(owner), _text(std::move(text)) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }

    std::string DebugState() const override { return DebugQuote(_text); }

private:
    std::string _text;
    glm::vec4 _color{0, 0, 0, 1};
};

}  // namespace ui
