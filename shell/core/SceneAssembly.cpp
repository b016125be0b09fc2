/*
 * Builds the objects a scene starts from: a root for its context, a root canvas, and full-screen
 * children that carry a UI view. View and HiddenView both go through FullScreenView to AddView,
 * and differ in the start state they pass and in what they return.
 */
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

ui::UIView& AddView(engine::SceneObject& object, const std::string& category, const std::string& viewName,
                    ViewStart start) {
    auto& uiView = object.AddComponent<ui::UIView>(category, viewName);
    // The flag is set only for Hidden; a Shown view keeps the state its component was created
    // with.
    if (start == ViewStart::Hidden) uiView.SetStartHidden(true);
    return uiView;
}

ui::UIView& FullScreenView(engine::SceneObject& parent, const std::string& objectName,
                           const std::string& category, const std::string& viewName, ViewStart start) {
    return AddView(common::UiBuilder::FullScreen(parent, objectName), category, viewName, start);
}

engine::SceneObject& View(engine::SceneObject& canvas, const std::string& objectName,
                          const std::string& viewName) {
    // Hands back the object rather than the view, so that children can be built under it directly.
    return FullScreenView(canvas, objectName, viewName, viewName, ViewStart::Shown).GameObject();
}

ui::UIView& HiddenView(engine::SceneObject& canvas, const std::string& objectName,
                       const std::string& viewName) {
    return FullScreenView(canvas, objectName, viewName, viewName, ViewStart::Hidden);
}

}  // namespace vexo::core::SceneAssembly
