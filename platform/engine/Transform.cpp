/*
 * Converts between local and world poses by walking up the parent chain. Only local position,
 * rotation and scale are stored; world values are worked out afresh at each call, so a moved
 * parent needs no update of its children, and the cost grows with depth. World setters undo the
 * parent's pose and store the local result.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/SceneObject.h"

namespace engine {

glm::quat QuatFromEuler(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts on a vector first, hence z, then x, then y.
    return qy * qx * qz;
}

glm::vec3 EulerFromQuat(glm::quat q) {
    // Inverse of qy * qx * qz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes by column, then row, so m[2][1] is -sin(x). Clamping keeps rounding errors from
    // giving asin a value beyond 1.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    // Beyond about 89.2 degrees of x, the terms for y and z both shrink towards zero. The y and z
    // turns then share one axis, so z is set to 0 and y takes the whole turn: (90, 30, 10) comes
    // back as (90, 20, 0).
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        // Negative angles move up a full turn, so -30 reads back as 330.
        return deg < 0 ? deg + 360.0f : deg;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Transform* Transform::Parent() const {
    auto* p = _owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

glm::vec3 Transform::LocalEulerAngles() const {
    return EulerFromQuat(_localRotation);
}
void Transform::SetLocalEulerAngles(glm::vec3 d) {
    _localRotation = QuatFromEuler(d);
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    const auto* p = Parent();
    return p ? p->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const {
    const auto* p = Parent();
    // The object's own rotation and scale do not move its origin, so the parent's matrix is
    // enough.
    return p ? glm::vec3(p->LocalToWorldMatrix() * glm::vec4(_localPosition, 1)) : _localPosition;
}

void Transform::SetPosition(glm::vec3 world) {
    const auto* p = Parent();
    // Relies on the parent's matrix being invertible, so no ancestor may have a zero scale.
    _localPosition = p ? glm::vec3(p->WorldToLocalMatrix() * glm::vec4(world, 1)) : world;
}

glm::quat Transform::Rotation() const {
    const auto* p = Parent();
    return p ? glm::normalize(p->Rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(glm::quat world) {
    const auto* p = Parent();
    _localRotation = glm::normalize(p ? glm::inverse(p->Rotation()) * world : world);
}

glm::vec3 Transform::EulerAngles() const {
    return EulerFromQuat(Rotation());
}
void Transform::SetEulerAngles(glm::vec3 d) {
    SetRotation(QuatFromEuler(d));
}

// Multiplies scales axis by axis and ignores rotation. Under a parent scaled (2, 1, 1), a child
// turned 90 degrees about z still reports x = 2, though its x axis is not stretched.
glm::vec3 Transform::LossyScale() const {
    const auto* p = Parent();
    return p ? p->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1));
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space space) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // The axis must not be zero, as it is normalised.
    if (space == Space::Self)
        _localRotation = glm::normalize(_localRotation * q);
    else
        SetRotation(q * Rotation());
}

void Transform::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point, then the object by the same amount: from (1, 0, 0), 90
    // degrees about y at the origin leads to (0, 0, -1).
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
    const glm::vec3 dir = target - Position();
    // A target at the object's own position gives no direction to normalise, so the rotation
    // stays.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

Rect Transform::WorldRect() const {
    // The bounds of all four corners, so that a turned rectangle keeps its extent.
    const Rect r = LocalRect();
    const glm::mat4 m = LocalToWorldMatrix();
    // Starts inverted, so the first corner replaces both bounds. A centred 2 x 1 rectangle turned
    // 90 degrees about z gives bounds of 1 x 2.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec2 corner :
         {glm::vec2(r.x, r.y), glm::vec2(r.x + r.width, r.y), glm::vec2(r.x, r.y + r.height),
          glm::vec2(r.x + r.width, r.y + r.height)}) {
        const glm::vec3 p(m * glm::vec4(corner, 0, 1));
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
