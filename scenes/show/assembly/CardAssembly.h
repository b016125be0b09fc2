#pragma once

#include <glm/glm.hpp>

#include "engine/SceneObject.h"
#include "scenes/show/view/CardPreviewView.h"
#include "scenes/show/view/GreetingCardView.h"

namespace vexo::scene::show {

// The greeting card form: a hidden view with the card's picture, the sender, recipient and
// message fields, the message's play and record buttons with the seconds left, and the preview,
// upload and close buttons.
view::GreetingCardView& BuildGreetingCard(engine::SceneObject& canvas, glm::vec2 screen);
// The card preview: a hidden view with the picture, the three texts, the music and message
// buttons and close.
view::CardPreviewView& BuildCardPreview(engine::SceneObject& canvas, glm::vec2 screen);

}  // namespace vexo::scene::show
