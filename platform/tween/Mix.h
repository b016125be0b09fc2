#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tween {

// The value at eased progress `f` between `a` (0) and `b` (1): exactly `a` at 0 and `b` at 1;
// beyond 0..1 for overshooting eases.
inline float Mix(float a, float b, double f) {
    return static_cast<float>(a * (1 - f) + b * f);
}
inline int Mix(int a, int b, double f) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * f));
}
template <glm::length_t N>
glm::vec<N, float> Mix(const glm::vec<N, float>& a, const glm::vec<N, float>& b, double f) {
    const auto t = static_cast<float>(f);
    return a * (1 - t) + b * t;
}
// Rotations take the shortest path.
inline glm::quat Mix(const glm::quat& a, const glm::quat& b, double f) {
    if (f == 0) return a;
    if (f == 1) return b;
    return glm::slerp(a, b, static_cast<float>(f));
}

}  // namespace tween
