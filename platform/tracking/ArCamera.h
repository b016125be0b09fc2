#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "rx/Subject.h"

namespace engine {
class Camera;
class Mesh;
}  // namespace engine

namespace tracking {

class ArEngine;

// The AR camera component of an AR scene: it sits on the scene's AR camera object and stands for
// the phone's camera. Switching it on brings the camera up (the AR engine's initialised and
// started moments follow in the first scene where that happens once the engine is initialised);
// switching it off stops the video and reports the tracked targets lost; its destruction makes the
// engine forget the scene's moments. Each switch and the destruction are announced.
//
// It makes its object the perspective camera that sees the world as the screen shows the video
// (a Camera is added when the object has none; its field of view follows the screen), and gives
// it the child "BackgroundPlane": a plane far ahead that shows the camera video (the camera-video
// material) and covers the screen, overflowing it symmetrically where the aspects differ.
class ArCamera : public engine::Component {
public:
    static constexpr const char* kBackgroundPlaneName = "BackgroundPlane";
    // How far ahead the background plane lies (behind everything the camera shows).
    static constexpr float kBackgroundDistance = 90.0f;

    explicit ArCamera(engine::SceneObject& owner);
    ~ArCamera() override;

    rx::Observable<rx::Unit> OnEnabled() const { return _enabled.AsObservable(); }
    rx::Observable<rx::Unit> OnDisabled() const { return _disabled.AsObservable(); }
    rx::Observable<rx::Unit> OnDestroyed() const { return _destroyed.AsObservable(); }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // Fits the camera and the background plane to the screen when its size or orientation has
    // changed.
    void Fit();

    ArEngine& _engine;
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<engine::Mesh> _plane;
    int _fittedWidth = 0;
    int _fittedHeight = 0;
    engine::ScreenOrientation _fittedOrientation = engine::ScreenOrientation::LandscapeLeft;
    rx::Subject<rx::Unit> _enabled;
    rx::Subject<rx::Unit> _disabled;
    rx::Subject<rx::Unit> _destroyed;
};

}  // namespace tracking
