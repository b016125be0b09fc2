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

// Whether a view shows from the start or stays hidden until something shows it.
enum class ViewStart { Shown, Hidden };

SceneContext& Context(engine::Scene& scene);
// A root "Canvas" covering the screen, marked as the scene's main canvas.
engine::SceneObject& MainCanvas(engine::Scene& scene);

// Adds a UI view of the given category and name to an object that already exists.
ui::UIView& AddView(engine::SceneObject& object, const std::string& category, const std::string& viewName,
                    ViewStart start);
// A full-screen child of `parent` carrying a UI view of the given category and name.
ui::UIView& FullScreenView(engine::SceneObject& parent, const std::string& objectName,
                           const std::string& category, const std::string& viewName, ViewStart start);

// A full-screen child of `canvas` carrying a shown UI view whose category is its name.
engine::SceneObject& View(engine::SceneObject& canvas, const std::string& objectName,
                          const std::string& viewName);
// The same view, hidden until something shows it.
ui::UIView& HiddenView(engine::SceneObject& canvas, const std::string& objectName,
                       const std::string& viewName);

}  // namespace SceneAssembly
}  // namespace vexo::core
