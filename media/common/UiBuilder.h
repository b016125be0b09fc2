#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/SceneObject.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UIButton.h"

namespace vexo::common {

// Small builders the scene assemblies and templates use to lay out UI in screen pixels
// (origin at the bottom left).
namespace UiBuilder {

// A root canvas covering the screen.
engine::SceneObject& Canvas(engine::SceneObject& object, int sortingOrder = 0);
// A child with a rectangle: its centre at `center` (relative to the parent's pivot) and its size.
engine::SceneObject& Rect(engine::SceneObject& parent, const std::string& name, glm::vec2 center,
                          glm::vec2 size);
// A child covering the whole screen (pivot at its bottom left).
engine::SceneObject& FullScreen(engine::SceneObject& parent, const std::string& name);
// A text showing a localisation term (or a plain text when the term is empty).
ui::Text& Label(engine::SceneObject& object, const std::string& term, const std::string& text = {});
// A tappable button with an image and a label showing `term`.
ui::UIButton& Button(engine::SceneObject& parent, const std::string& name, const std::string& term,
                     glm::vec2 center, glm::vec2 size = {240, 96});
ui::Image& Image(engine::SceneObject& object, const std::string& spriteName = {});

glm::vec2 ScreenSize();

}  // namespace UiBuilder
}  // namespace vexo::common
