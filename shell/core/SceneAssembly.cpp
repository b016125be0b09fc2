#include "shell/core/SceneAssembly.h"

#include "media/common/UiBuilder.h"
#include "shell/core/SceneContext.h"
#include "shell/project/view/MasterCanvas.h"

namespace vexo::core::SceneAssembly {

SceneContext& Context(engine::Scene& scene) {
    return scene.CreateRoot("SceneContext").AddComponent<SceneContext>();
}

engine::SceneObject& MainCanvas(engine::Scene& scene) {
    auto& canvas = common::UiBuilder::Canvas(scene.CreateRoot("Canvas"));
    canvas.AddComponent<project::view::MasterCanvas>();
    return canvas;
}

}  // namespace vexo::core::SceneAssembly
