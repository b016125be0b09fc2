#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "rx/Disposable.h"
#include "ui/PointerEventData.h"

namespace vexo::scene::home::component {

// Lets the user spin the object it sits on by dragging round its centre, with inertia after the
// release. Clockwise laps are counted: after `glPlIntLapsBeforeStopping` of them drags are ignored
// for LockOutSeconds (the inertia runs on, and a new touch stops it); after that the wheel spins
// freely and laps are no longer counted.
class SpinBehaviour : public engine::Component {
public:
    // A screen position (pixels) to a world point.
    using ScreenToWorld = std::function<glm::vec3(glm::vec2)>;
    static constexpr double LockOutSeconds = 22;

    explicit SpinBehaviour(engine::SceneObject& owner) : Component(owner) {}

    // The conversion of the camera that draws the UI. Left empty for a screen-space canvas, whose
    // world units are screen pixels.
    ScreenToWorld uiCamera;
    // The largest turn, in degrees, that one drag event may give.
    float glPlFltDeltaLimit = 0;
    // How fast the turn decays after the release, per second.
    float glPlFltDeltaReduce = 0;
    // Clockwise laps before the lock-out.
    int glPlIntLapsBeforeStopping = 0;
    // Drags turn the wheel.
    bool glPlBoolCanRotate = false;

    // The counter-clockwise polar angle, in [0, 360), of a screen position about the object's centre.
    float PointerAngle(glm::vec2 screenPosition) const;
    // The turn applied per drag event while dragging, per frame after the release.
    float DeltaRotation() const { return glPrFltDeltaRotation; }
    int CurrentLaps() const { return glPrIntCurrentLaps; }
    bool CountsRotations() const { return boolCountRotations; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    std::string DebugState() const override;

private:
    void OnBeginDrag(const ui::PointerEventData& data);
    void OnDrag(const ui::PointerEventData& data);
    void OnEndDrag(const ui::PointerEventData& data);
    // Positive degrees turn the object clockwise on screen.
    void Turn(float degrees);
    void CountLaps();
    void StartLockOut(double seconds);

    float glPrFltDeltaRotation = 0;
    float glPrFltPreviousRotation = 0;
    float glPrFltCurrentRotation = 0;
    int glPrIntCurrentLaps = 0;
    float glPrFloatRotation = 0;
    bool boolCountRotations = false;
    bool touchUp = true;
    // The latest lock-out; every lock-out started ends with the component.
    rx::Disposable rotateCoroutine;
    rx::CompositeDisposable _routines;
};

}  // namespace vexo::scene::home::component
