#pragma once

#include <ostream>

#include "engine/EngineTypes.h"
#include "engine/SceneObject.h"

namespace app {

// One line per object, indented two spaces a level, inactive ones too: the name, "active" or
// "inactive", then what its components show a tester.
void PrintTree(std::ostream& out, engine::SceneObject& object, int depth = 0);
// A scene as "<name> (scene)" with its objects.
void PrintScene(std::ostream& out, engine::Scene& scene);
// Every loaded scene (as "<name> (scene)") with its objects, then the roots that outlive scenes.
void PrintWholeTree(std::ostream& out, engine::Engine& engine);

}  // namespace app
