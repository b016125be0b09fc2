#include "shell/core/SceneAssembly.h"

#include "media/common/UiBuilder.h"
#include "shell/core/SceneContext.h"
#include "shell/project/view/MasterCanvas.h"
#include "ui/UIView.h"

namespace vexo::core::SceneAssembly {

SceneContext& Context(engine::Scene& scene) {
    return scene.CreateRoot("SceneContext").AddComponent<SceneContext>();
}

engine::SceneObject& MainCanvas(engine::Scene& scene) {
    auto& canvas = common::UiBuilder::Canvas(scene.CreateRoot("Canvas"));
    canvas.AddComponent<project::view::MasterCanvas>();
    return canvas;
}

engine::SceneObject& View(engine::SceneObject& canvas, const std::string& objectName,
                          const std::string& viewName) {
    auto& view = common::UiBuilder::FullScreen(canvas, objectName);
    view.AddComponent<ui::UIView>(viewName, viewName);
    return view;
}

ui::UIView& HiddenView(engine::SceneObject& canvas, const std::string& objectName,
                       const std::string& viewName) {
    auto& uiView = *View(canvas, objectName, viewName).GetComponent<ui::UIView>();
    uiView.SetStartHidden(true);
    return uiView;
}

}  // namespace vexo::core::SceneAssembly
