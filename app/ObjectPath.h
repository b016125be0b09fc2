#pragma once

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/SceneObject.h"

namespace app {

// The roots a console path may start from: the loaded scenes by name, and "Popups" (the root that
// no scene change unloads).
struct PathRoot {
    std::string name;
    std::vector<engine::SceneObject*> objects;  // a scene's roots, or the one Popups object
    bool isScene = true;
};

std::vector<PathRoot> PathRoots(engine::Engine& engine);

// Resolves "<Scene>/<object>/<child>/..." or "Popups/<popup>/...", where "name[n]" picks the n-th
// same-named sibling counting from 0. Returns nullptr and sets `why` when nothing matches.
// Names in `why` are shown printable (SessionLine.h).
engine::SceneObject* ResolvePath(engine::Engine& engine, const std::string& path, std::string& why);
// The live object at `path`; throws SessionError naming the path and why there is none.
engine::SceneObject& ResolveLive(engine::Engine& engine, const std::string& path);

}  // namespace app
