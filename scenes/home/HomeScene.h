#pragma once

#include "engine/Scene.h"

namespace vexo::scene {

// The home scene "Home": the menu wheel with one button per scene, spun by dragging, the pointer,
// and the home music.
void BuildHomeScene(engine::Scene& scene);

}  // namespace vexo::scene
