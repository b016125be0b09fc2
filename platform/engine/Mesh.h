#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Bounds.h"
#include "engine/Object.h"

namespace engine {

// Triangles over a list of vertices (local positions), with one texture coordinate per vertex
// (channel 0), split into sub-meshes: a renderer draws sub-mesh i with its material i.
//
// The usual way to fill one: SetVertices, SetUVs, SetTriangles. Texture coordinates may be
// rewritten at any time (as often as every frame); each change raises Version, which tells the
// renderer to upload the mesh again before it next draws it.
class Mesh : public Object {
public:
    explicit Mesh(std::string name = {});
    // A copy of `source` (vertices, texture coordinates, sub-meshes) under another name.
    Mesh(const Mesh& source, std::string name);
    static std::shared_ptr<Mesh> Create(std::string name = {});

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    // Replaces the vertices. With a different count, the texture coordinates (which no longer
    // match) are dropped. Throws std::invalid_argument when a triangle would index past the new
    // vertices (clear or replace the triangles first).
    void SetVertices(std::vector<glm::vec3> vertices);

    // Channel 0; empty, or one per vertex.
    const std::vector<glm::vec2>& Uv() const { return _uv; }
    // Throws std::invalid_argument unless there is one coordinate per vertex (or none).
    void SetUVs(std::span<const glm::vec2> uv);

    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // Keeps the first `count` sub-meshes, adding empty ones; at least 1.
    void SetSubMeshCount(int count);
    // The vertex indices of a sub-mesh, three a triangle. Throws std::out_of_range for a sub-mesh
    // that does not exist.
    const std::vector<std::uint32_t>& Triangles(int subMesh = 0) const;
    // Throws std::invalid_argument for a count that is not a multiple of 3, an index past the
    // vertices or a negative sub-mesh; a sub-mesh past the count adds sub-meshes up to it.
    void SetTriangles(std::span<const int> triangles, int subMesh = 0);
    void SetTriangles(std::span<const std::uint32_t> triangles, int subMesh = 0);

    // Removes vertices, coordinates and triangles (one empty sub-mesh stays).
    void Clear();

    // The box around the vertices (all zero without vertices), kept up to date.
    Bounds GetBounds() const { return _bounds; }
    // Raised by every change.
    std::uint64_t Version() const { return _version; }

private:
    void Changed() { ++_version; }
    void CheckIndices(std::span<const std::uint32_t> triangles) const;

    std::string _name;
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec2> _uv;
    std::vector<std::vector<std::uint32_t>> _subMeshes;
    Bounds _bounds;
    std::uint64_t _version = 1;
};

}  // namespace engine
