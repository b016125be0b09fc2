#pragma once

#include <glm/glm.hpp>

#include "engine/SceneObject.h"
#include "scenes/show/view/PicturePreviewView.h"
#include "scenes/show/view/TakePictureView.h"

namespace vexo::scene::show {

// The take-picture step: a hidden view with its no and yes buttons at the bottom of the screen.
view::TakePictureView& BuildTakePicture(engine::SceneObject& canvas, glm::vec2 screen);
// The picture preview: a hidden view with the picture and its no, yes and card buttons.
view::PicturePreviewView& BuildPicturePreview(engine::SceneObject& canvas, glm::vec2 screen);

}  // namespace vexo::scene::show
