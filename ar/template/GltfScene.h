#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Texture2D.h"

namespace vexo::ar::templates {

// The default scene of a glTF 2.0 file (.gltf with its buffers and pictures beside it), turned
// into the engine's terms: the node tree with each node's local pose, the meshes (one sub-mesh
// per triangle primitive, with their first texture coordinates) and the materials (base colour
// and base colour texture). glTF's right-handed axes become the engine's left-handed ones by
// mirroring x (triangles keep facing out); its texture coordinates, whose v runs down the
// picture, become the engine's, whose v runs up.
class GltfScene {
public:
    struct Node {
        std::string name;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        int mesh = -1;  // index into Meshes(), or -1
        std::vector<int> children;
    };
    struct MeshEntry {
        std::shared_ptr<engine::Mesh> mesh;
        // The material of each sub-mesh, as indices into Materials() (-1: none).
        std::vector<int> materials;
    };

    // Reads the file; throws ModelTemplateError naming the file and what is wrong (a missing or
    // damaged file or buffer, a picture that is no PNG or JPEG, an accessor reaching past its
    // data, a primitive that is not made of triangles).
    static GltfScene Load(const std::filesystem::path& file);

    const std::vector<Node>& Nodes() const { return _nodes; }
    // The nodes at the top of the default scene.
    const std::vector<int>& Roots() const { return _roots; }
    const std::vector<MeshEntry>& Meshes() const { return _meshes; }
    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return _materials; }
    // The material of this name, or null.
    std::shared_ptr<engine::Material> FindMaterial(const std::string& name) const;

private:
    std::vector<Node> _nodes;
    std::vector<int> _roots;
    std::vector<MeshEntry> _meshes;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    std::vector<std::shared_ptr<engine::Texture2D>> _textures;
};

}  // namespace vexo::ar::templates
