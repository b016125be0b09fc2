#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}

namespace vexo::common {
class GestureBehaviour;
}

namespace vexo::common::model {

// Late in every frame, unless the gestures beside it are on: while the face-the-camera flag
// (RotateToCamera) is on, its object takes the main camera's world rotation; while it is off,
// its local rotation is held at identity. Without a GestureBehaviour on its object every frame
// logs an error.
class RotateToCameraBehaviour : public engine::Component {
public:
    explicit RotateToCameraBehaviour(engine::SceneObject& owner) : Component(owner) {}

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<GestureBehaviour> _gestureBehaviour;
};

}  // namespace vexo::common::model
