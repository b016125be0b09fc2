#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Mesh.h"
#include "render/GlHandle.h"

namespace render {

// The GL buffers of the meshes drawn: one interleaved vertex buffer (position, texture
// coordinate) and one index buffer holding every sub-mesh, uploaded again whenever a mesh's
// version changes. Needs the context current.
class MeshCache {
public:
    struct SubMesh {
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };
    struct Entry {
        std::shared_ptr<engine::Object*> token;
        std::uint64_t version = 0;
        GlVertexArray vertexArray;
        GlBuffer vertices;
        GlBuffer indices;
        std::vector<SubMesh> subMeshes;
    };

    // The buffers of `mesh` as it is now, bound (its vertex array is the current one).
    const Entry& Bind(const engine::Mesh& mesh);
    // Forgets meshes that are gone.
    void Sweep();

private:
    void Upload(const engine::Mesh& mesh, Entry& entry);
    std::unordered_map<const engine::Mesh*, Entry> _entries;
};

}  // namespace render
