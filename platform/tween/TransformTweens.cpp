/*
 * Each function here picks a getter and a setter for one part of the local pose and passes them to
 * OnTransform, which builds the value tween, ties it to the object and launches it. The lambdas
 * get the transform afresh on each call and keep no pointer to it between frames.
 */
#include "tween/TransformTweens.h"

#include <memory>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "tween/ValueTweenCore.h"

namespace tween {
namespace {

// A value tween on the object's transform that touches it only while the object lives.
template <typename V, typename Get, typename Set>
Tween OnTransform(engine::SceneObject& object, Get get, Set set, V end, double duration) {
    engine::Ref<engine::SceneObject> ref(object);
    auto core = std::make_shared<ValueTweenCore<V>>(
        [ref, get, end] {
            auto* o = ref.Get();
            // With the object gone there is nothing to read, so the end value is returned and the
            // getter still yields a valid V.
            return o ? get(o->GetTransform()) : end;
        },
        [ref, set](V value) {
            if (auto* o = ref.Get()) set(o->GetTransform(), value);
        },
        end, duration);
    // This picks the overload that also watches the object, so its destruction kills the tween;
    // the ref checks above cover a read or write that comes before that kill.
    core->SetTarget(object);
    return Tween::Launch(std::move(core));
}

}  // namespace

Tween LocalMoveX(engine::SceneObject& object, float endX, double duration) {
    return OnTransform(
        object, [](engine::Transform& t) { return t.LocalPosition().x; },
        [](engine::Transform& t, float x) {
            // The position is read again on each write and one axis replaced, so a LocalMoveY
            // running on the same object keeps its effect.
            auto p = t.LocalPosition();
            p.x = x;
            t.SetLocalPosition(p);
        },
        endX, duration);
}

Tween LocalMoveY(engine::SceneObject& object, float endY, double duration) {
    return OnTransform(
        object, [](engine::Transform& t) { return t.LocalPosition().y; },
        [](engine::Transform& t, float y) {
            auto p = t.LocalPosition();
            p.y = y;
            t.SetLocalPosition(p);
        },
        endY, duration);
}

Tween LocalMoveXY(engine::SceneObject& object, glm::vec2 end, double duration) {
    return OnTransform(
        object, [](engine::Transform& t) { return glm::vec2(t.LocalPosition()); },
        [](engine::Transform& t, glm::vec2 xy) {
            // z is taken from the current position, so whatever else moves the object in depth is
            // not overwritten.
            auto p = t.LocalPosition();
            t.SetLocalPosition({xy.x, xy.y, p.z});
        },
        end, duration);
}

Tween LocalMove(engine::SceneObject& object, glm::vec3 end, double duration) {
    // All three axes are written on each step, so a single-axis move running at the same time
    // would be overwritten, or overwrite this one.
    return OnTransform(
        object, [](engine::Transform& t) { return t.LocalPosition(); },
        [](engine::Transform& t, glm::vec3 p) { t.SetLocalPosition(p); }, end, duration);
}

Tween LocalScale(engine::SceneObject& object, glm::vec3 end, double duration) {
    return OnTransform(
        object, [](engine::Transform& t) { return t.LocalScale(); },
        [](engine::Transform& t, glm::vec3 s) { t.SetLocalScale(s); }, end, duration);
}

Tween LocalScale(engine::SceneObject& object, float end, double duration) {
    return LocalScale(object, glm::vec3(end), duration);
}

Tween LocalRotate(engine::SceneObject& object, glm::vec3 endEulerDegrees, double duration) {
    // The angles become a quaternion before the tween exists, so the number of turns is lost: from
    // no rotation, an end of 270 degrees about one axis is reached by turning 90 degrees the other
    // way.
    return LocalRotate(object, engine::QuatFromEuler(endEulerDegrees), duration);
}

Tween LocalRotate(engine::SceneObject& object, glm::quat end, double duration) {
    return OnTransform(
        object, [](engine::Transform& t) { return t.LocalRotation(); },
        [](engine::Transform& t, glm::quat q) { t.SetLocalRotation(q); }, end, duration);
}

}  // namespace tween
