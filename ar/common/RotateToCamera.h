#pragma once

namespace vexo::common {

// Whether shown models turn to face the camera: the show HUD's flip switch. One value per
// engine: false when the app starts (again after a restart), kept across scene visits.
class RotateToCamera {
public:
    static bool Get();
    static void Set(bool on);
};

}  // namespace vexo::common
