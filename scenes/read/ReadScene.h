#pragma once

#include "engine/Scene.h"

namespace vexo::scene::read {

// The read scene "Read": the choice of narration, the book's pages with their narration and
// models, the page controls and the home button.
void BuildReadScene(engine::Scene& scene);

}  // namespace vexo::scene::read
