#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box: its centre and size (extents are half the size).
struct Bounds {
    glm::vec3 center{0};
    glm::vec3 size{0};

    glm::vec3 Extents() const { return size * 0.5f; }
    glm::vec3 Min() const { return center - Extents(); }
    glm::vec3 Max() const { return center + Extents(); }
    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, max - min}; }
    bool Contains(glm::vec3 p) const {
        return glm::all(glm::greaterThanEqual(p, Min())) && glm::all(glm::lessThanEqual(p, Max()));
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
