/*
 * Stores and checks mesh data so that what a renderer reads is consistent: triangle indices stay
 * below the vertex count, and there are either no texture coordinates or one per vertex. Setters
 * that refuse their input throw before they modify anything, so a refused call leaves the mesh and
 * its version as they were. Successful edits end in Changed.
 */
#include "engine/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

Bounds BoundsOf(const std::vector<glm::vec3>& vertices) {
    if (vertices.empty()) return {};
    // Seeded from a real vertex; starting from zero would pull the origin into the box.
    glm::vec3 min = vertices.front();
    glm::vec3 max = min;
    for (const auto& v : vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace

Mesh::Mesh(std::string name) : _name(std::move(name)), _subMeshes(1) {}

// The version is not copied: the new mesh starts at 1 whatever the source has reached.
Mesh::Mesh(const Mesh& source, std::string name)
    : Object(),
      _name(std::move(name)),
      _vertices(source._vertices),
      _uv(source._uv),
      _subMeshes(source._subMeshes),
      _bounds(source._bounds) {}

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
    return std::make_shared<Mesh>(std::move(name));
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    // The triangles already set are checked against the new list: with indices 0, 1, 2 in place, a
    // list of two vertices is refused because 2 >= 2.
    for (const auto& sub : _subMeshes)
        for (const std::uint32_t i : sub)
            if (i >= vertices.size())
                throw std::invalid_argument("mesh \"" + _name + "\": its triangles index vertex " +
                                            std::to_string(i) + ", past the " +
                                            std::to_string(vertices.size()) + " vertices given");
    // Compared before the move below replaces the old vertices, whose count is the one the
    // coordinates match.
    if (vertices.size() != _vertices.size()) _uv.clear();
    _vertices = std::move(vertices);
    _bounds = BoundsOf(_vertices);
    Changed();
}

void Mesh::SetUVs(std::span<const glm::vec2> uv) {
    if (!uv.empty() && uv.size() != _vertices.size())
        throw std::invalid_argument("mesh \"" + _name + "\" has " + std::to_string(_vertices.size()) +
                                    " vertices but was given " + std::to_string(uv.size()) +
                                    " texture coordinates");
    _uv.assign(uv.begin(), uv.end());
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    _subMeshes.resize(static_cast<std::size_t>(std::max(count, 1)));
    Changed();
}

const std::vector<std::uint32_t>& Mesh::Triangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount())
        throw std::out_of_range("mesh \"" + _name + "\" has no sub-mesh " + std::to_string(subMesh));
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::CheckIndices(std::span<const std::uint32_t> triangles) const {
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("mesh \"" + _name + "\": " + std::to_string(triangles.size()) +
                                    " triangle indices are not whole triangles");
    for (const std::uint32_t i : triangles)
        if (i >= _vertices.size())
            throw std::invalid_argument("mesh \"" + _name + "\": triangle index " + std::to_string(i) +
                                        " is past its " + std::to_string(_vertices.size()) + " vertices");
}

void Mesh::SetTriangles(std::span<const std::uint32_t> triangles, int subMesh) {
    if (subMesh < 0) throw std::invalid_argument("mesh \"" + _name + "\": a negative sub-mesh");
    CheckIndices(triangles);
    // Setting sub-mesh 2 on a mesh that has one grows the list to three and leaves sub-mesh 1
    // empty.
    if (subMesh >= SubMeshCount()) _subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
    _subMeshes[static_cast<std::size_t>(subMesh)].assign(triangles.begin(), triangles.end());
    Changed();
}

void Mesh::SetTriangles(std::span<const int> triangles, int subMesh) {
    std::vector<std::uint32_t> indices;
    indices.reserve(triangles.size());
    for (const int i : triangles) {
        // The cast would turn -1 into 4294967295, so negatives are refused here with a message of
        // their own.
        if (i < 0) throw std::invalid_argument("mesh \"" + _name + "\": a negative triangle index");
        indices.push_back(static_cast<std::uint32_t>(i));
    }
    SetTriangles(std::span<const std::uint32_t>(indices), subMesh);
}

void Mesh::Clear() {
    _vertices.clear();
    _uv.clear();
    // One empty sub-mesh stays so that Triangles(0) remains valid.
    _subMeshes.assign(1, {});
    _bounds = {};
    Changed();
}

}  // namespace engine
