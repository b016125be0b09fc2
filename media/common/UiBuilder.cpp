/*
 * Builds UI objects by creating a child, setting its transform in screen pixels and attaching
 * components. Rect is the base step: Button puts an image, a button and a label child on the
 * object it returns. Screen-sized rectangles use the engine's screen size at the moment of the
 * call.
 */
#include "media/common/UiBuilder.h"

#include "engine/Engine.h"
#include "l10n/Localize.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UIButton.h"

namespace vexo::common::UiBuilder {

glm::vec2 ScreenSize() {
    const auto& screen = engine::Engine::Current().GetScreen();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

engine::SceneObject& Canvas(engine::SceneObject& object, int sortingOrder) {
    object.AddComponent<ui::Canvas>(sortingOrder);
    auto& t = object.GetTransform();
    t.SetPivot({0, 0});
    t.SetSizeDelta(ScreenSize());
    t.SetAnchoredPosition({0, 0});
    return object;
}

engine::SceneObject& Rect(engine::SceneObject& parent, const std::string& name, glm::vec2 center,
                          glm::vec2 size) {
    auto& child = parent.CreateChild(name);
    auto& t = child.GetTransform();
    // With the pivot in the middle, the anchored position is the rectangle's centre, and a child
    // placed at {0, 0}, such as a button's label, is centred on it.
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta(size);
    t.SetAnchoredPosition(center);
    return child;
}

engine::SceneObject& FullScreen(engine::SceneObject& parent, const std::string& name) {
    auto& child = parent.CreateChild(name);
    auto& t = child.GetTransform();
    t.SetPivot({0, 0});
    t.SetSizeDelta(ScreenSize());
    // Placed so that it covers the screen whatever the parent's own position.
    t.SetPosition({0, 0, 0});
    return child;
}

ui::Text& Label(engine::SceneObject& object, const std::string& term, const std::string& text) {
    auto& label = object.AddComponent<ui::Text>(text);
    // Without a term no Localize is attached, so nothing here replaces the text passed in.
    if (!term.empty()) object.AddComponent<l10n::Localize>(term);
    return label;
}

ui::Image& Image(engine::SceneObject& object, const std::string& spriteName) {
    return object.AddComponent<ui::Image>(spriteName);
}

ui::UIButton& Button(engine::SceneObject& parent, const std::string& name, const std::string& term,
                     glm::vec2 center, glm::vec2 size) {
    auto& object = Rect(parent, name, center, size);
    Image(object, "button");
    object.AddComponent<ui::Button>();
    auto& button = object.AddComponent<ui::UIButton>();
    // Inside the button's outline: a label shrunk to fit keeps clear of its edges.
    constexpr glm::vec2 kLabelMargin{10, 4};
    // The margin comes off both sides, but the label keeps at least half the button: 240 × 96
    // gives 220 × 88, while a height of 12 gives 6 rather than 4.
    auto& text = Rect(object, "Label", {0, 0}, glm::max(size - 2.0f * kLabelMargin, size * 0.5f));
    Label(text, term);
    return button;
}

}  // namespace vexo::common::UiBuilder
