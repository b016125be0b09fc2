#pragma once

#include "engine/Scene.h"

namespace vexo::scene {

// The first scene: the splash screen with the start-up chain.
void BuildSplashScene(engine::Scene& scene);

}  // namespace vexo::scene
