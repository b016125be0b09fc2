/*
 * Keeps GL copies of meshes in step with their data. Bind finds or sets up a mesh's entry, leaves
 * its vertex array current and calls Upload when the stored version differs from the mesh's.
 * Upload relies on that binding, as it fills the index buffer through it.
 */
#include "render/MeshCache.h"

#include "render/UnlitProgram.h"

namespace render {

const MeshCache::Entry& MeshCache::Bind(const engine::Mesh& mesh) {
    Entry& entry = _entries[&mesh];
    // Entries are keyed by address, which a new mesh may take over from one that is gone; the
    // token tells the two apart.
    if (entry.token != mesh.Token()) {
        entry = Entry{};
        entry.token = mesh.Token();
        GLuint names[2] = {};
        glGenVertexArrays(1, names);
        entry.vertexArray = GlVertexArray(names[0]);
        glGenBuffers(2, names);
        entry.vertices = GlBuffer(names[0]);
        entry.indices = GlBuffer(names[1]);
        glBindVertexArray(entry.vertexArray.Get());
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertices.Get());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices.Get());
        // 20 bytes a vertex, the texture coordinate at byte 12. The vertex array records this
        // layout and the buffer bound now, so later uploads into the same buffer leave both valid.
        constexpr GLsizei stride = 5 * sizeof(float);
        glEnableVertexAttribArray(UnlitProgram::PositionAttribute);
        glVertexAttribPointer(UnlitProgram::PositionAttribute, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(UnlitProgram::UvAttribute);
        glVertexAttribPointer(UnlitProgram::UvAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
    } else {
        glBindVertexArray(entry.vertexArray.Get());
    }
    if (entry.version != mesh.Version()) Upload(mesh, entry);
    return entry;
}

void MeshCache::Upload(const engine::Mesh& mesh, Entry& entry) {
    const auto& positions = mesh.Vertices();
    const auto& uv = mesh.Uv();
    std::vector<float> vertices;
    vertices.reserve(positions.size() * 5);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const glm::vec2 t = i < uv.size() ? uv[i] : glm::vec2(0);
        vertices.insert(vertices.end(), {positions[i].x, positions[i].y, positions[i].z, t.x, t.y});
    }
    std::vector<std::uint32_t> indices;
    entry.subMeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& triangles = mesh.Triangles(s);
        // Read before the insert and counted in indices, not bytes: sub-meshes of 6 and 3 indices
        // give {0, 6} and {6, 3}.
        entry.subMeshes.push_back({indices.size(), triangles.size()});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    // The GL_ARRAY_BUFFER binding is not part of a vertex array, so Bind's path for a known mesh
    // has not restored it.
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_DYNAMIC_DRAW);
    // The element buffer belongs to the vertex array, which is bound.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_DYNAMIC_DRAW);
    entry.version = mesh.Version();
}

void MeshCache::Sweep() {
    // The entry shares ownership of the token, so it can be read after the mesh is gone; the key
    // is not dereferenced.
    std::erase_if(_entries, [](const auto& e) { return !*e.second.token; });
}

}  // namespace render
