#pragma once

#include "engine/Scene.h"

namespace vexo::scene::show {

// The AR show scene "Show": the AR camera with the camera image behind everything and the escape
// container in front of it, the AR manager with the book's data sets, the scene's main view
// with the HUD, the tracking tip and the capture countdown.
void BuildShowScene(engine::Scene& scene);

}  // namespace vexo::scene::show
