#pragma once

#include "engine/Component.h"
#include "rx/Subject.h"

namespace tracking {

class ArEngine;

// The AR camera component of an AR scene: it sits on the scene's AR camera object and stands for
// the phone's camera. Switching it on brings the camera up (the AR engine's initialised and
// started moments follow in the first scene where that happens once the engine is initialised);
// switching it off stops the video and reports the tracked targets lost; its destruction makes the
// engine forget the scene's moments. Each switch and the destruction are announced.
class ArCamera : public engine::Component {
public:
    explicit ArCamera(engine::SceneObject& owner);
    ~ArCamera() override;

    rx::Observable<rx::Unit> OnEnabled() const { return _enabled.AsObservable(); }
    rx::Observable<rx::Unit> OnDisabled() const { return _disabled.AsObservable(); }
    rx::Observable<rx::Unit> OnDestroyed() const { return _destroyed.AsObservable(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    ArEngine& _engine;
    rx::Subject<rx::Unit> _enabled;
    rx::Subject<rx::Unit> _disabled;
    rx::Subject<rx::Unit> _destroyed;
};

}  // namespace tracking
