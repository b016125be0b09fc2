#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AnimatorController.h"

namespace engine {
class SceneObject;
}

namespace vexo::ar::templates {

class GltfScene;
class TemplateAssets;

// What a component is read with: the shared files, the place for messages, the glTF scene its
// object comes from (for material names; null for an object of no scene), and what the
// template checks once it is read whole.
struct ComponentParse {
    TemplateAssets& assets;
    std::string where;
    const GltfScene* gltf = nullptr;
    // Paths of objects below the template's root that components refer to.
    std::vector<std::string>* objectPaths = nullptr;
    // Target names that textured parts name themselves.
    std::vector<std::string>* textureIds = nullptr;
};

// What a copy is made with: its root, the target whose colouring its textured parts show when
// they name none of their own, and a graph that replaces its animators' graph (or null).
struct ComponentBuild {
    engine::SceneObject& root;
    const std::string& target;
    const std::shared_ptr<const engine::AnimatorController>& animator;
};

using ComponentAdder = std::function<void(engine::SceneObject&, const ComponentBuild&)>;

// Reads one component of a template: { "type": NAME, ...its fields }. Throws ModelTemplateError
// for an unknown type or a field it does not have or cannot take.
ComponentAdder ParseComponent(const nlohmann::json& spec, ComponentParse& parse);

}  // namespace vexo::ar::templates
