/*
 * Declares the function that fills the given scene with the loading screen.
 */
#pragma once

#include "engine/Scene.h"

namespace vexo::scene {

void BuildLoadingScene(engine::Scene& scene);

}  // namespace vexo::scene
