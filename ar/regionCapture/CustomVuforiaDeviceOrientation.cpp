/*
 * Turns a change of screen orientation into two flip flags and writes them to the
 * CustomRegionCapture on the same object. Start takes over the flips the capture already has;
 * Update looks up new ones when the orientation differs from the last one handled, and writes to
 * the capture only when a flip really changed.
 */
#include "ar/regionCapture/CustomVuforiaDeviceOrientation.h"

#include "ar/regionCapture/CustomRegionCapture.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace vexo::ar::regionCapture {
namespace {

struct Flips {
    bool x, y;
};

// The flips for a held orientation, back camera then front camera.
bool FlipsFor(engine::ScreenOrientation orientation, bool frontCamera, Flips& out) {
    // An orientation outside the four leaves `out` alone and returns false, so Update keeps the
    // last flips and tries again on the next frame.
    switch (orientation) {
        case engine::ScreenOrientation::LandscapeRight:
            out = frontCamera ? Flips{false, false} : Flips{true, false};
            return true;
        case engine::ScreenOrientation::LandscapeLeft:
            out = frontCamera ? Flips{true, true} : Flips{false, true};
            return true;
        case engine::ScreenOrientation::Portrait:
            out = frontCamera ? Flips{true, false} : Flips{true, true};
            return true;
        case engine::ScreenOrientation::PortraitUpsideDown:
            out = frontCamera ? Flips{false, true} : Flips{false, false};
            return true;
    }
    return false;
}

}  // namespace

void CustomVuforiaDeviceOrientation::Start() {
    if (const auto* capture = GameObject().GetComponent<CustomRegionCapture>()) {
        _flipX = capture->flipX;
        _flipY = capture->flipY;
    }
}

void CustomVuforiaDeviceOrientation::Update() {
    _flipXCheck = _flipX;
    _flipYCheck = _flipY;
    const engine::ScreenOrientation orientation = engine::Engine::Current().GetScreen().Orientation();
    Flips flips{};
    if (static_cast<int>(orientation) != _orient && FlipsFor(orientation, frontCamera, flips)) {
        _flipX = flips.x;
        _flipY = flips.y;
        _orient = static_cast<int>(orientation);
    }
    // With the back camera, LandscapeLeft to Portrait turns {false, true} into {true, true}: the
    // capture is written once and left alone on later frames.
    if (_flipX == _flipXCheck && _flipY == _flipYCheck) return;
    if (auto* capture = GameObject().GetComponent<CustomRegionCapture>()) {
        capture->flipX = _flipX;
        capture->flipY = _flipY;
    }
}

}  // namespace vexo::ar::regionCapture
