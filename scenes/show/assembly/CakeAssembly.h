#pragma once

#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "ui/UIView.h"

namespace vexo::scene::show::view {
class CakeEditorView;
class CakeEffectView;
}  // namespace vexo::scene::show::view

namespace vexo::scene::show {

// The layer of the cake's bursts, named here unless the scene's data has named it already.
constexpr int kCakeEffectLayer = 30;

// The cake's effects: the flags, balloons and music notes over the camera image (hidden with their
// view "CakeEffect" until the editor opens), and the bursts' places in front of a camera of their
// own, a child of the AR camera that draws only the layer "CakeEffect" over its image (the AR
// camera leaves that layer out).
view::CakeEffectView& BuildCakeEffect(engine::SceneObject& canvas, glm::vec2 screen,
                                      engine::Camera& arCamera);

// The cake editor "CakeEditor": its row of main buttons with the flags' and balloons' sub-buttons,
// the close button, the candle hint and the microphone meter that the escaped cake's candle
// listens to while the editor shows; it shows and hides `effectView` with its own view.
view::CakeEditorView& BuildCakeEditor(engine::SceneObject& canvas, glm::vec2 screen, ui::UIView& effectView);

}  // namespace vexo::scene::show
