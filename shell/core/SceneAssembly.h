#pragma once

#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace ui {
class UIView;
}

namespace vexo::core {

class SceneContext;

// What every scene assembly makes first: the scene's context and its main canvas with a view.
namespace SceneAssembly {

SceneContext& Context(engine::Scene& scene);
// A root "Canvas" covering the screen, marked as the scene's main canvas.
engine::SceneObject& MainCanvas(engine::Scene& scene);
// A full-screen child of `canvas` carrying a UI view of the given name.
engine::SceneObject& View(engine::SceneObject& canvas, const std::string& objectName,
                          const std::string& viewName);
// The same view, hidden until something shows it.
ui::UIView& HiddenView(engine::SceneObject& canvas, const std::string& objectName,
                       const std::string& viewName);

}  // namespace SceneAssembly
}  // namespace vexo::core
