#pragma once

#include "engine/Scene.h"

namespace vexo::scene::record {

// The record scene "Record": the start screen, the record and play controls with the page label
// and the remaining time, and the home button.
void BuildRecordScene(engine::Scene& scene);

}  // namespace vexo::scene::record
