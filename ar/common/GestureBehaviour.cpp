/*
 * Turns touches into a target pose and glides the driven transforms towards it. Awake has to come
 * first: it fills in missing objects, gathers the colliders that OnEnable and OnDisable switch,
 * and records the pose that resets return to. Start registers four recognisers whose callbacks
 * change targets, not transforms. Update then moves scale, rotation and position separately, each
 * behind its own enable flag, so a part whose flag is off keeps its pose even when its target
 * changes.
 */
#include "ar/common/GestureBehaviour.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "gestures/GestureState.h"
#include "gestures/LongPressGestureRecognizer.h"
#include "gestures/PanGestureRecognizer.h"
#include "gestures/ScaleGestureRecognizer.h"
#include "gestures/TapGestureRecognizer.h"
#include "gestures/TouchGestures.h"

namespace vexo::common {
namespace {

constexpr const char* kResetCandle = "ResetCandle";

// The engine's approximate comparison of vectors.
bool Near(glm::vec3 a, glm::vec3 b) {
    // The squared distance is compared, which puts the limit near 0.00001: points 0.00002 apart on
    // one axis give 0.0000000004 and count as different.
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 9.99999944e-11f;
}

// Interpolation of rotations along the shorter way, normalised.
glm::quat Nlerp(glm::quat a, glm::quat b, float t) {
    // q and -q are the same rotation; a negative dot product means the blend would take the long
    // way round, so one end is negated.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(glm::quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                    a.z + (b.z - a.z) * t));
}

}  // namespace

GestureBehaviour::GestureBehaviour(engine::SceneObject& owner) : Component(owner) {}

GestureBehaviour::GestureBehaviour(engine::SceneObject& owner, engine::SceneObject* move,
                                   engine::SceneObject* rotate, engine::SceneObject* scale)
    : Component(owner), moveTransform(move), rotateTransform(rotate), scaleTransform(scale) {}

engine::Transform& GestureBehaviour::Move() const {
    return moveTransform->GetTransform();
}
engine::Transform& GestureBehaviour::Rotate() const {
    return rotateTransform->GetTransform();
}
engine::Transform& GestureBehaviour::Scale() const {
    return scaleTransform->GetTransform();
}

void GestureBehaviour::Awake() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    // The objects are settled before the defaults are read below, because Scale(), Move() and
    // Rotate() dereference them without a check.
    if (!moveTransform) moveTransform = GameObject();
    if (!rotateTransform) rotateTransform = GameObject();
    if (!scaleTransform) scaleTransform = GameObject();
    _gestureCollider = GameObject().GetComponent<engine::BoxCollider>();
    for (auto* c : GameObject().GetComponentsInChildren<engine::Collider>(false)) _colliders.emplace_back(c);
    _defaultScale = _targetScale = _lastScale = Scale().LocalScale();
    _defaultPosition = _targetPosition = _lastPosition = Move().LocalPosition();
    _defaultRotation = _targetRotation = _lastRotation = Rotate().LocalRotation();
}

void GestureBehaviour::SetColliders(bool gesturesOn) {
    engine::Collider* resetCandle = nullptr;
    for (const auto& ref : _colliders) {
        engine::Collider* c = ref.Get();
        if (!c) continue;
        c->SetEnabled(!gesturesOn);
        if (!resetCandle && c->GameObject().Name() == kResetCandle) resetCandle = c;
    }
    // Set after the loop, since the list may hold this box too and the loop would have given it
    // the opposite state.
    if (auto* box = _gestureCollider.Get())
        box->SetEnabled(gesturesOn);
    else
        base::Log::Error(fmt::format("GestureBehaviour on \"{}\" has no box collider to touch", Name()));
    if (resetCandle) resetCandle->SetEnabled(true);
}

void GestureBehaviour::OnEnable() {
    SetColliders(true);
}

void GestureBehaviour::OnDisable() {
    SetColliders(false);
}

void GestureBehaviour::Start() {
    using gestures::GestureState;
    auto& active = gestures::TouchGestures::Instance();
    engine::SceneObject* view = platformSpecificView.Get();

    _scaleGesture = std::make_shared<gestures::ScaleGestureRecognizer>();
    _scaleGesture->SetMinimumNumberOfTouchesToTrack(2);
    _doubleTapGesture = std::make_shared<gestures::TapGestureRecognizer>();
    _doubleTapGesture->SetMinimumNumberOfTouchesToTrack(1);
    _doubleTapGesture->SetNumberOfTapsRequired(2);
    _rotateGesture = std::make_shared<gestures::PanGestureRecognizer>();
    _rotateGesture->SetMinimumNumberOfTouchesToTrack(1);
    _longPressGesture = std::make_shared<gestures::LongPressGestureRecognizer>();
    _longPressGesture->SetMinimumNumberOfTouchesToTrack(1);

    const std::shared_ptr<gestures::GestureRecognizer> all[] = {_scaleGesture, _doubleTapGesture,
                                                                _rotateGesture, _longPressGesture};
    for (const auto& g : all) {
        g->SetPlatformSpecificView(view);
        active.AddGesture(g);
    }
    // The callbacks resolve this Ref at each event and ignore the event when it yields null. They
    // read the enable flags there too, so changing a flag needs no new registration.
    engine::Ref<GestureBehaviour> self(this);
    _subscriptions.Add(_scaleGesture->StateUpdated().Subscribe([self](const GestureState& s) {
        if (auto* me = self.Get(); me && me->enableScaleGesture && s == GestureState::Executing)
            me->OnScale();
    }));
    _subscriptions.Add(_doubleTapGesture->StateUpdated().Subscribe([self](const GestureState& s) {
        if (auto* me = self.Get(); me && me->enableDoubleTapGesture && s == GestureState::Ended)
            me->OnDoubleTap();
    }));
    _subscriptions.Add(_rotateGesture->StateUpdated().Subscribe([self](const GestureState& s) {
        if (auto* me = self.Get(); me && me->enableRotateGesture && s == GestureState::Executing)
            me->OnRotate();
    }));
    _subscriptions.Add(_longPressGesture->StateUpdated().Subscribe([self](const GestureState& s) {
        if (auto* me = self.Get(); me && me->enableLongPressGesture) me->OnLongPress(static_cast<int>(s));
    }));
}

void GestureBehaviour::OnDestroy() {
    // Subscriptions go first, so removing the recognisers cannot reach the callbacks. The null
    // test below covers a component destroyed before Start made the recognisers.
    _subscriptions.Dispose();
    if (!engine::Engine::TryCurrent()) return;
    auto& active = gestures::TouchGestures::Instance();
    for (const auto* g : {static_cast<gestures::GestureRecognizer*>(_scaleGesture.get()),
                          static_cast<gestures::GestureRecognizer*>(_doubleTapGesture.get()),
                          static_cast<gestures::GestureRecognizer*>(_rotateGesture.get()),
                          static_cast<gestures::GestureRecognizer*>(_longPressGesture.get())})
        if (g) active.RemoveGesture(*g);
}

void GestureBehaviour::OnScale() {
    // Multiplies the scale shown now, not the target, and uses x for all three axes. With the
    // default limits, 1.8 times a multiplier of 1.2 gives 2.16 and is cut to 2.
    float s = Scale().LocalScale().x * _scaleGesture->ScaleMultiplier();
    if (minMaxScale.x > 0 && minMaxScale.x <= minMaxScale.y) s = glm::clamp(s, minMaxScale.x, minMaxScale.y);
    _targetScale = glm::vec3(s);
}

void GestureBehaviour::OnDoubleTap() {
    _targetScale = _defaultScale;
    _targetPosition = _defaultPosition;
    _targetRotation = _defaultRotation;
}

void GestureBehaviour::OnRotate() {
    const glm::vec2 d =
        glm::vec2(_rotateGesture->DeltaX(), _rotateGesture->DeltaY()) * _rotateGesture->ThresholdUnits();
    // The product is taken as degrees: d = (10, 0) adds -10 degrees about y. The new turns
    // multiply from the left, so they use the parent's axes rather than the model's turned ones,
    // and they build on the target so that no movement is lost while the pose still lags behind.
    _targetRotation = glm::angleAxis(glm::radians(-d.x), glm::vec3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(d.y), glm::vec3(1, 0, 0)) * _targetRotation;
}

void GestureBehaviour::OnLongPress(int state) {
    using gestures::GestureState;
    const auto s = static_cast<GestureState>(state);
    if (!mainCamera) mainCamera = engine::Camera::Main();
    // Ended passes without a camera, so a lift that has begun can still be closed and its scale
    // factor taken back.
    if (!mainCamera && (s == GestureState::Began || s == GestureState::Executing)) {
        base::Log::Error(
            fmt::format("GestureBehaviour on \"{}\" has no camera to move the model with", Name()));
        return;
    }
    if (s == GestureState::Began) {
        _lifting = true;
        // The factor goes on top of the pinch limits: a target of 2 becomes 2.2 until the end of
        // the press divides it out again.
        _targetScale *= dragScale;
        // A touch has only x and y, so the depth found at the start is kept for the whole drag and
        // the model moves at that depth.
        _panZ = mainCamera->WorldToScreenPoint(Move().Position()).z;
        const glm::vec3 touch =
            mainCamera->ScreenToWorldPoint({_longPressGesture->FocusX(), _longPressGesture->FocusY(), _panZ});
        // Keeps the gap between finger and model so that it does not jump: with the model at x =
        // 0.30 and the touch at 0.28, moving the touch to 0.40 puts the model at 0.42.
        _panOffset = Move().Position() - touch;
    } else if (s == GestureState::Executing && _lifting) {
        // The model follows the touch point in the world, whatever turn and scale its parent
        // has: the point is brought into the parent's frame, where the position is kept.
        const glm::vec3 world = mainCamera->ScreenToWorldPoint(
                                    {_longPressGesture->FocusX(), _longPressGesture->FocusY(), _panZ}) +
                                _panOffset;
        const engine::Transform* parent = Move().Parent();
        _targetPosition = parent ? parent->InverseTransformPoint(world) : world;
    } else if (s == GestureState::Ended && _lifting) {
        _lifting = false;
        _targetScale /= dragScale;
    }
}

void GestureBehaviour::Update() {
    // With the default smoothingFactor, a frame of 1/60 s gives t of about 0.21 and one of 1/30 s
    // about 0.37, the same as two of the shorter steps. Unscaled time keeps the glide independent
    // of the game's time scale.
    const float t =
        1.0f - std::pow(smoothingFactor, static_cast<float>(engine::Time::Current().unscaledDeltaTime()));
    if (enableScaleGesture) {
        const glm::vec3 current = Scale().LocalScale();
        if (!Near(current, _targetScale)) {
            const glm::vec3 v = glm::mix(current, _targetScale, t);
            if (!Near(v, current)) {
                Scale().SetLocalScale(v);
                _lastScale = v;
            }
        }
    }
    if (enableRotateGesture) {
        const glm::quat current = Rotate().LocalRotation();
        // Compared as Euler angles, because q and -q have different components for the same
        // rotation.
        if (!Near(engine::EulerFromQuat(current), engine::EulerFromQuat(_targetRotation))) {
            _lastRotation = Nlerp(current, _targetRotation, t);
            Rotate().SetLocalRotation(_lastRotation);
        }
    }
    if (enableLongPressGesture) {
        const glm::vec3 current = Move().LocalPosition();
        if (!Near(current, _targetPosition)) {
            _lastPosition = glm::mix(current, _targetPosition, t);
            Move().SetLocalPosition(_lastPosition);
        }
    }
}

void GestureBehaviour::ResetAll(bool instantAction) {
    // Needed with instantAction too: if only the transforms were set, the next Update would glide
    // them back to the old targets.
    _targetScale = _defaultScale;
    _targetPosition = _defaultPosition;
    _targetRotation = _defaultRotation;
    if (!instantAction) return;
    Scale().SetLocalScale(_defaultScale);
    Move().SetLocalPosition(_defaultPosition);
    Rotate().SetLocalRotation(_defaultRotation);
}

// Without instantAction only the target changes, here and in Hide, so the glide needs the
// component enabled and enableScaleGesture on.
void GestureBehaviour::Show(bool instantAction) {
    if (instantAction)
        GetTransform().SetLocalScale(_defaultScale);
    else
        _targetScale = _defaultScale;
}

void GestureBehaviour::Hide(bool instantAction) {
    if (instantAction)
        GetTransform().SetLocalScale(glm::vec3(0));
    else
        _targetScale = glm::vec3(0);
}

}  // namespace vexo::common
