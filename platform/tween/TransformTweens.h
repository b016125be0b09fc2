#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/SceneObject.h"
#include "tween/Tween.h"

namespace tween {

// Tweens of a scene object's local pose, from where it stands when the tween starts. The object
// is the tween's target: KillTweensOf(object) finds them, and they stop silently once the object
// is destroyed.
Tween LocalMoveX(engine::SceneObject& object, float endX, double duration);
Tween LocalMoveY(engine::SceneObject& object, float endY, double duration);
Tween LocalMoveXY(engine::SceneObject& object, glm::vec2 end, double duration);
Tween LocalMove(engine::SceneObject& object, glm::vec3 end, double duration);
Tween LocalScale(engine::SceneObject& object, glm::vec3 end, double duration);
Tween LocalScale(engine::SceneObject& object, float end, double duration);
// Rotations take the shortest path (spherical interpolation); Euler angles in degrees.
Tween LocalRotate(engine::SceneObject& object, glm::vec3 endEulerDegrees, double duration);
Tween LocalRotate(engine::SceneObject& object, glm::quat end, double duration);

}  // namespace tween
