/*
 * Wraps a getter, a setter and an end value in a value tween core and launches it. The template's
 * body sits in this source file, so the types instantiated at the bottom are the ones other files
 * can link against.
 */
#include "tween/To.h"

#include <memory>
#include <stdexcept>

#include "tween/ValueTweenCore.h"

namespace tween {

template <TweenValue V>
Tween To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
         V end, double duration) {
    // An empty std::function throws when it is called, not when it is stored, so the check is made
    // while the caller is still on the stack.
    if (!getter || !setter) throw std::invalid_argument("tween: To needs a getter and a setter");
    return Tween::Launch(
        std::make_shared<ValueTweenCore<V>>(std::move(getter), std::move(setter), end, duration));
}

template Tween To<float>(std::function<float()>, std::function<void(float)>, float, double);
template Tween To<int>(std::function<int()>, std::function<void(int)>, int, double);
template Tween To<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2, double);
template Tween To<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3, double);
template Tween To<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4, double);
template Tween To<glm::quat>(std::function<glm::quat()>, std::function<void(glm::quat)>, glm::quat, double);

}  // namespace tween
