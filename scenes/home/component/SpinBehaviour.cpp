/*
 * Turns drags into rotation of the object and keeps it turning after the release. The drag
 * handlers store the latest step in glPrFltDeltaRotation; while touchUp is set, Update applies
 * that step and shrinks it. CountLaps reads the same step each frame and, when the laps are used
 * up, blocks dragging until a timer lifts the block.
 */
#include "scenes/home/component/SpinBehaviour.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "rx-engine/AddTo.h"
#include "rx-engine/Timers.h"
#include "ui/PointerEventSource.h"

namespace vexo::scene::home::component {
namespace {

// The shortest signed difference, in (-180, 180].
float WrapDegrees(float degrees) {
    // fmod keeps the sign and stays within 360 either way, so one correction is enough: 350
    // becomes -10 and -350 becomes 10.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

}  // namespace

void SpinBehaviour::Start() {
    glPlBoolCanRotate = true;
    // Counts down from here, so the limit has to be set before Start.
    glPrIntCurrentLaps = glPlIntLapsBeforeStopping;
    glPrFloatRotation = 0;
    boolCountRotations = true;
    auto& source = ui::PointerEventSource::Of(GameObject());
    rx::AddTo(
        source.OnBeginDragAsObservable().Subscribe([this](const ui::PointerEventData& d) { OnBeginDrag(d); }),
        *this);
    rx::AddTo(source.OnDragAsObservable().Subscribe([this](const ui::PointerEventData& d) { OnDrag(d); }),
              *this);
    rx::AddTo(
        source.OnEndDragAsObservable().Subscribe([this](const ui::PointerEventData& d) { OnEndDrag(d); }),
        *this);
}

float SpinBehaviour::PointerAngle(glm::vec2 screenPosition) const {
    const glm::vec3 world = uiCamera ? uiCamera(screenPosition) : glm::vec3(screenPosition, 0);
    const glm::vec3 centre = GetTransform().Position();
    const glm::vec2 v(world.x - centre.x, world.y - centre.y);
    const float length = glm::length(v);
    // At the centre there is no direction, and the division below would fail.
    if (length < 1e-6f) return 0;
    // acos covers only the upper half, 0 to 180; a point straight below gives 90 and is turned
    // into 270. The clamp stops a rounding error from yielding NaN.
    const float a = glm::degrees(std::acos(std::clamp(v.x / length, -1.0f, 1.0f)));
    return v.y < 0 ? 360 - a : a;
}

void SpinBehaviour::OnBeginDrag(const ui::PointerEventData& data) {
    touchUp = false;
    // Stops the inertia, and a release without any movement then leaves the wheel at rest.
    glPrFltDeltaRotation = 0;
    glPrFltPreviousRotation = PointerAngle(data.position);
}

void SpinBehaviour::OnDrag(const ui::PointerEventData& data) {
    if (touchUp || !glPlBoolCanRotate) return;
    glPrFltCurrentRotation = PointerAngle(data.position);
    // Previous minus current, because the angles grow counter-clockwise while Turn takes clockwise
    // degrees. Moving from 5 to 355 gives -350, wrapped to 10 clockwise.
    float delta = WrapDegrees(glPrFltPreviousRotation - glPrFltCurrentRotation);
    if (std::abs(delta) > glPlFltDeltaLimit) delta = delta < 0 ? -glPlFltDeltaLimit : glPlFltDeltaLimit;
    glPrFltDeltaRotation = delta;
    // Stores the real pointer angle even when the step was clipped, so the cut-off part is dropped
    // and not caught up later.
    glPrFltPreviousRotation = glPrFltCurrentRotation;
    Turn(delta);
}

void SpinBehaviour::OnEndDrag(const ui::PointerEventData& /*data*/) {
    touchUp = true;
}

void SpinBehaviour::Update() {
    if (touchUp) {
        Turn(glPrFltDeltaRotation);
        const double dt = engine::Engine::Current().GetTime().deltaTime();
        // With a decay of 2 and a frame of 0.02 s, t is 0.04 and a step of 10 shrinks to 9.6. The
        // clamp makes a very long frame stop the wheel instead of reversing it.
        const float t = std::clamp(static_cast<float>(glPlFltDeltaReduce * dt), 0.0f, 1.0f);
        glPrFltDeltaRotation = glPrFltDeltaRotation * (1 - t);
    }
    CountLaps();
}

void SpinBehaviour::CountLaps() {
    // Only clockwise turns count; during a drag the last drag's turn counts every frame.
    if (!boolCountRotations || glPrFltDeltaRotation < 0) return;
    glPrFloatRotation += glPrFltDeltaRotation;
    if (glPrFloatRotation < 360) return;
    // Carries the remainder into the next lap: 350 plus 15 leaves 5.
    glPrFloatRotation -= 360;
    --glPrIntCurrentLaps;
    if (glPrIntCurrentLaps > 0) return;
    glPlBoolCanRotate = false;
    StartLockOut(LockOutSeconds);
}

void SpinBehaviour::StartLockOut(double seconds) {
    rotateCoroutine = rx::Timer(seconds, engine::TimeKind::Scaled).Subscribe([this](long) {
        glPlBoolCanRotate = true;
        // Only Start turns counting on again, so the wheel has no further lock-out after this.
        boolCountRotations = false;
    });
    // rotateCoroutine is overwritten by a later lock-out, while this collection keeps every timer
    // for OnDestroy.
    _routines.Add(rotateCoroutine);
}

void SpinBehaviour::Turn(float degrees) {
    if (degrees == 0) return;
    // Turning about negative z is what makes positive degrees clockwise.
    GetTransform().Rotate({0, 0, -1}, degrees, engine::Space::Self);
}

// The timer callback uses this component, so it must not fire after the component is destroyed.
void SpinBehaviour::OnDestroy() {
    rotateCoroutine.Dispose();
    _routines.Dispose();
}

std::string SpinBehaviour::DebugState() const {
    // The turn as the console shows it: counter-clockwise degrees in [0, 360).
    const glm::vec3 x = GetTransform().LocalRotation() * glm::vec3(1, 0, 0);
    // Takes the angle from where the rotation carries the x axis; atan2 gives negative values for
    // the lower half, which are lifted by 360.
    float angle = glm::degrees(std::atan2(x.y, x.x));
    if (angle < 0) angle += 360;
    return fmt::format("spin angle={:.1f} canRotate={} laps={} counting={}", angle,
                       glPlBoolCanRotate ? "True" : "False", glPrIntCurrentLaps,
                       boolCountRotations ? "True" : "False");
}

}  // namespace vexo::scene::home::component
