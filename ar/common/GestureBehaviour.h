#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/Disposable.h"

namespace engine {
class BoxCollider;
class Camera;
class Collider;
class Transform;
}  // namespace engine

namespace gestures {
class GestureRecognizer;
class LongPressGestureRecognizer;
class PanGestureRecognizer;
class ScaleGestureRecognizer;
class TapGestureRecognizer;
}  // namespace gestures

namespace vexo::common {

// Lets the user handle a model taken off its target: pinch to scale it (within minMaxScale),
// drag to turn it, press long and drag to lift and move it, tap twice to put it back to the pose
// it had when the component was made. Gestures only set a target pose; while the component is
// enabled the pose glides towards it every frame, by the fraction 1 - smoothingFactor ^ dt of
// the way (dt: the frame's unscaled seconds), so that after one second a smoothingFactor-th of
// the distance remains at any frame rate. While enabled, only the box collider on its own object
// (and one on an object named "ResetCandle") takes touches; while disabled, every collider of the
// model but that box does.
class GestureBehaviour : public engine::Component {
public:
    explicit GestureBehaviour(engine::SceneObject& owner);
    // With the objects whose transforms the gestures drive (null: its own).
    GestureBehaviour(engine::SceneObject& owner, engine::SceneObject* move, engine::SceneObject* rotate,
                     engine::SceneObject* scale);

    // Back to the default pose: the target at once, and with instantAction the transforms too.
    void ResetAll(bool instantAction);
    // Scale back to the default (with instantAction: the own object's at once).
    void Show(bool instantAction);
    // Scale down to zero (with instantAction: the own object's at once).
    void Hide(bool instantAction);

    glm::vec3 TargetPosition() const { return _targetPosition; }
    glm::vec3 TargetScale() const { return _targetScale; }
    glm::quat TargetRotation() const { return _targetRotation; }
    glm::vec3 DefaultPosition() const { return _defaultPosition; }
    glm::vec3 DefaultScale() const { return _defaultScale; }
    glm::quat DefaultRotation() const { return _defaultRotation; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool enableLongPressGesture = true;
    bool enableDoubleTapGesture = true;
    bool enableRotateGesture = true;
    bool enableScaleGesture = true;
    // Unset: the scene's main camera.
    engine::Ref<engine::Camera> mainCamera;
    // The view the gestures are restricted to; unset: the whole screen.
    engine::Ref<engine::SceneObject> platformSpecificView;
    // Smallest and largest uniform scale a pinch may set (no limit unless 0 < x <= y).
    glm::vec2 minMaxScale{0.5f, 2.0f};
    float smoothingFactor = 0.000001f;
    // The scale factor while a long press lifts the model.
    float dragScale = 1.1f;
    // The objects whose local position, rotation and scale the gestures drive; unset: its own.
    engine::Ref<engine::SceneObject> moveTransform;
    engine::Ref<engine::SceneObject> rotateTransform;
    engine::Ref<engine::SceneObject> scaleTransform;

private:
    engine::Transform& Move() const;
    engine::Transform& Rotate() const;
    engine::Transform& Scale() const;
    void SetColliders(bool gesturesOn);
    void OnScale();
    void OnDoubleTap();
    void OnRotate();
    void OnLongPress(int state);

    std::shared_ptr<gestures::ScaleGestureRecognizer> _scaleGesture;
    std::shared_ptr<gestures::TapGestureRecognizer> _doubleTapGesture;
    std::shared_ptr<gestures::PanGestureRecognizer> _rotateGesture;
    std::shared_ptr<gestures::LongPressGestureRecognizer> _longPressGesture;
    rx::CompositeDisposable _subscriptions;

    glm::vec3 _defaultPosition{0}, _defaultScale{1};
    glm::quat _defaultRotation{1, 0, 0, 0};
    glm::vec3 _targetPosition{0}, _targetScale{1};
    glm::quat _targetRotation{1, 0, 0, 0};
    glm::vec3 _lastPosition{0}, _lastScale{1};
    glm::quat _lastRotation{1, 0, 0, 0};

    engine::Ref<engine::BoxCollider> _gestureCollider;
    std::vector<engine::Ref<engine::Collider>> _colliders;

    bool _lifting = false;  // between a long press's start and its end
    float _panZ = 0;
    glm::vec3 _panOffset{0};  // from the touch point to the moved object, in the world
};

}  // namespace vexo::common
