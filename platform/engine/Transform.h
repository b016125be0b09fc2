#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

enum class Space { Self, World };

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

// The pose of a scene object relative to its parent, and the rectangle of a UI element
// (size and pivot; its anchored position is the local position's x and y).
class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    SceneObject& GameObject() const { return _owner; }
    Transform* Parent() const;

    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 p) { _localPosition = p; }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat q) { _localRotation = glm::normalize(q); }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 s) { _localScale = s; }
    // Euler angles in degrees, applied z, then x, then y.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    void SetRotation(glm::quat world);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const { return Rotation() * local; }
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

    void Rotate(glm::vec3 axis, float degrees, Space space = Space::Self);
    void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
    void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

    // UI rectangle.
    glm::vec2 SizeDelta() const { return _size; }
    void SetSizeDelta(glm::vec2 s) { _size = s; }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 p) { _pivot = p; }
    glm::vec2 AnchoredPosition() const { return {_localPosition.x, _localPosition.y}; }
    void SetAnchoredPosition(glm::vec2 p) { _localPosition.x = p.x, _localPosition.y = p.y; }
    // The rectangle in local space: origin at -pivot × size.
    Rect LocalRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
    // The axis-aligned bounds of the rectangle in world space.
    Rect WorldRect() const;

private:
    SceneObject& _owner;
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    glm::vec2 _size{0};
    glm::vec2 _pivot{0.5f, 0.5f};
};

// Euler angles (degrees, z then x then y) to a rotation and back.
glm::quat QuatFromEuler(glm::vec3 degrees);
glm::vec3 EulerFromQuat(glm::quat q);

}  // namespace engine
