/*
 * Declares the function that fills the given scene with the locked screen.
 */
#pragma once

#include "engine/Scene.h"

namespace vexo::scene {

void BuildLockedScene(engine::Scene& scene);

}  // namespace vexo::scene
