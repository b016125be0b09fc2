#pragma once

#include "engine/Component.h"
#include "engine/Screen.h"

namespace vexo::ar::regionCapture {

// Beside CustomRegionCapture: sets the capture plane's two flips from the screen orientation and
// from which camera films (the back one unless `frontCamera`), so that the plane samples the
// video the right way round however the phone is held.
class CustomVuforiaDeviceOrientation : public engine::Component {
public:
    explicit CustomVuforiaDeviceOrientation(engine::SceneObject& owner) : Component(owner) {}

    void Start() override;
    void Update() override;

    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }

    // Set by the scene assembly: the front camera films.
    bool frontCamera = false;

private:
    bool _flipX = false;
    bool _flipY = false;
    bool _flipXCheck = false;
    bool _flipYCheck = false;
    // The orientation handled last; 0 (none of the four) at first.
    int _orient = 0;
};

}  // namespace vexo::ar::regionCapture
