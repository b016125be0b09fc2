#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "ar/template/ComponentTypes.h"
#include "engine/AnimatorController.h"
#include "engine/Prefab.h"

namespace vexo::ar::templates {

class GltfScene;
class TemplateAssets;

// A model template read from its JSON file: a tree of objects, each with an optional glTF scene
// below it (meshes, texture coordinates, materials, node tree) and what glTF does not carry
// (components, layers, active flags). A template file is one object of this form:
//
//   { "gltf": "page.gltf",                      the scene below the root (optional)
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//     "layer": "Default", "active": true,        the layer of the object and all below it
//     "components": [ { "type": "BoxCollider", "size": [1, 1, 1] }, ... ],
//     "objects": { "Model/Board": { "layer": .., "active": .., "components": [..], "children": [..] } },
//     "children": [ { "name": "Extra", ...the same members as the root... } ] }
//
// "objects" address the glTF nodes by their path below the object. A copy is built whole before
// its components are made, and components are made deepest object first (an object's own in
// their listed order), so a component finds what lies below it when it is made.
class ModelTemplate : public std::enable_shared_from_this<ModelTemplate> {
public:
    // Reads `file` (a name in the assets' folder); throws ModelTemplateError naming the file and
    // what is wrong with it or with a file it uses.
    static std::shared_ptr<const ModelTemplate> Load(const std::string& file, TemplateAssets& assets);

    // The file's name without its extension; copies are named so.
    const std::string& Name() const { return _name; }
    // Target names that textured parts of this template name themselves.
    const std::vector<std::string>& TextureIds() const { return _textureIds; }

    // A template that makes copies of this one. Textured parts that name no target of their own
    // show `target`'s colouring; with `animator`, every animator of a copy plays that graph.
    engine::Prefab MakePrefab(std::string target = {},
                              std::shared_ptr<const engine::AnimatorController> animator = nullptr) const;

private:
    struct Object;
    struct Override {
        std::string path;
        int layer = -1;
        std::optional<bool> active;
        std::vector<ComponentAdder> components;
        std::vector<Object> children;
    };
    struct Object {
        std::string name;
        glm::vec3 position{0};
        glm::vec3 rotation{0};
        glm::vec3 scale{1};
        std::shared_ptr<const GltfScene> gltf;
        int layer = -1;
        std::optional<bool> active;
        std::vector<ComponentAdder> components;
        std::vector<Override> objects;  // deepest path first
        std::vector<Object> children;
    };
    using Queue = std::vector<std::pair<engine::SceneObject*, const std::vector<ComponentAdder>*>>;

    Object ReadObject(const nlohmann::json& json, const std::string& where, const GltfScene* parentScene,
                      TemplateAssets& assets, bool root, const std::string& path);
    void ReadOverrideBody(const nlohmann::json& json, Override& into, const std::string& where,
                          const GltfScene* scene, TemplateAssets& assets, const std::string& path);
    static void Build(engine::SceneObject& object, const Object& spec, Queue& queue);

    std::string _name;
    Object _root;
    std::vector<std::string> _textureIds;
    std::vector<std::string> _objectPaths;  // referred to by components; checked once read
    std::vector<std::string> _allPaths;     // every object below the root
};

}  // namespace vexo::ar::templates
