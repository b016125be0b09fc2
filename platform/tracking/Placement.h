#pragma once

#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tracking {

// Where a printed target is held in front of the camera. Its centre lies `distance` metres ahead
// of the camera (along the view axis) and `shift` metres to the right and up; face-on (all angles
// 0) its picture faces the camera upright. Then, in degrees: `roll` turns it in its own plane
// counter-clockwise as the camera sees it, `pitch` tilts its top edge away from the camera, `yaw`
// turns its right edge away from the camera.
struct Placement {
    float distance = 0.35f;
    float yaw = 0;
    float pitch = 0;
    float roll = 0;
    glm::vec2 shift{0};
    bool operator==(const Placement&) const = default;
};

// A target's pose in camera space. The target's own frame: x along its width (to the picture's
// right), z along its height (to the picture's top), y out of the printed side; the picture spans
// [-w/2, w/2] x [-h/2, h/2] of its x-z plane.
struct TargetPose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

TargetPose PoseOf(const Placement& placement);

// The picture's corners in camera space: bottom-left, bottom-right, top-right, top-left.
std::array<glm::vec3, 4> CornersOf(const TargetPose& pose, glm::vec2 size);
// The point of the picture at (u, v) (0..1 from its bottom-left corner) in camera space.
glm::vec3 PicturePoint(const TargetPose& pose, glm::vec2 size, glm::vec2 uv);

// Whether some part of the target lies nearer than the camera's near clip (or behind it).
bool LiesBehindCamera(const TargetPose& pose, glm::vec2 size);

// How much of the printed side the video shows.
enum class ViewCoverage { None, Part, Whole };
// None also when the camera sees the target's back or the target lies behind the camera. On a
// portrait screen the video is shown upright (see VideoCamera).
ViewCoverage CoverageOf(const TargetPose& pose, glm::vec2 size, bool portrait = false);

}  // namespace tracking
