#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "app/ObjectPath.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace screen_walk {

// Calls `visit` for every object of the loaded scenes and of the popups' root, inactive ones
// too, parents before children, with the console path that names it ("Home/Canvas/...",
// "Popups/Quit/..."; same-named siblings are told apart as the console does, "name[n]").
inline void Walk(engine::Engine& engine,
                 const std::function<void(engine::SceneObject&, const std::string&)>& visit) {
    std::function<void(engine::SceneObject&, const std::string&)> down = [&](engine::SceneObject& object,
                                                                             const std::string& path) {
        visit(object, path);
        const auto children = object.Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            int same = 0, before = 0;
            for (std::size_t j = 0; j < children.size(); ++j)
                if (children[j]->Name() == children[i]->Name()) {
                    ++same;
                    if (j < i) ++before;
                }
            std::string name = children[i]->Name();
            if (same > 1) name += "[" + std::to_string(before) + "]";
            down(*children[i], path + "/" + name);
        }
    };
    for (const auto& root : app::PathRoots(engine))
        for (auto* object : root.objects)
            down(*object, root.isScene ? root.name + "/" + object->Name() : root.name);
}

}  // namespace screen_walk
