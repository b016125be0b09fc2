#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "tween/Tween.h"

namespace tween {

template <typename V>
concept TweenValue = std::same_as<V, float> || std::same_as<V, int> || std::same_as<V, glm::vec2> ||
    std::same_as<V, glm::vec3> || std::same_as<V, glm::vec4> || std::same_as<V, glm::quat>;

// Tweens a value from what `getter` reads when the tween starts to `end` over `duration` seconds,
// writing it through `setter` (integers are rounded; rotations take the shortest path). The value
// type is taken from `end`. A setter on an object that can be destroyed should check it, or the
// tween be given the object as target (SetTarget), which kills it with the object.
template <TweenValue V>
Tween To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
         V end, double duration);

}  // namespace tween
