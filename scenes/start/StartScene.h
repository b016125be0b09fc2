/*
 * Declares the builder that fills a given scene with the start screen.
 */
#pragma once

#include "engine/Scene.h"

namespace vexo::scene {

void BuildStartScene(engine::Scene& scene);

}  // namespace vexo::scene
