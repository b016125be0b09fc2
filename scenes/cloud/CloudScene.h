#pragma once

#include "engine/Scene.h"

namespace vexo::scene::cloud {

// The cloud scene "Cloud": the landing view with its edit button, the upload form with one row
// per page, the capture view over a camera that films the page models, and the home button.
void BuildCloudScene(engine::Scene& scene);

}  // namespace vexo::scene::cloud
