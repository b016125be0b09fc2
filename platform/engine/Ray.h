#pragma once

#include <glm/glm.hpp>

namespace engine {

// A half-line: an origin and a unit direction.
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalised (a zero direction stays zero).
    Ray(glm::vec3 from, glm::vec3 towards)
        : origin(from), direction(glm::dot(towards, towards) > 0 ? glm::normalize(towards) : towards) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
