/*
 * Turns a placement into a rigid pose in camera space and decides how much of the printed picture
 * the video shows. PoseOf builds the pose, and PicturePoint carries points of the picture through
 * it. CoverageOf first rejects targets that are too near or turned away, then projects the
 * corners, and clips the projected outline to the video only when some corner falls outside it.
 * Nothing here keeps state, so results depend on the arguments alone.
 */
#include "tracking/Placement.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "tracking/VideoCamera.h"

namespace tracking {
namespace {

// A polygon's area by the shoelace formula (its sign tells the winding).
float Area(const std::vector<glm::vec2>& polygon) {
    // The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1; the same corners in the
    // opposite order give -1.
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Clips a polygon to the half plane where `inside` holds (Sutherland-Hodgman), `cross` giving the
// point where an edge crosses the border.
template <typename Inside, typename Cross>
std::vector<glm::vec2> Clip(const std::vector<glm::vec2>& polygon, Inside inside, Cross cross) {
    // An edge that changes sides adds its crossing point, so the outline stays closed along the
    // border. An empty polygon skips the loop, so the modulo by its size is never evaluated.
    std::vector<glm::vec2> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        const bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        if (ina != inb) out.push_back(cross(a, b));
    }
    return out;
}

std::vector<glm::vec2> ClipToVideo(std::vector<glm::vec2> p, glm::vec2 size) {
    const float w = size.x, h = size.y;
    auto atX = [](float x) {
        return [x](glm::vec2 a, glm::vec2 b) {
            // Clip asks for a crossing only when the edge's ends lie on different sides of the
            // border, so b.x differs from a.x and the division is defined.
            return glm::vec2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
        };
    };
    auto atY = [](float y) {
        return [y](glm::vec2 a, glm::vec2 b) {
            return glm::vec2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y);
        };
    };
    p = Clip(
        p, [](glm::vec2 q) { return q.x >= 0; }, atX(0));
    p = Clip(
        p, [w](glm::vec2 q) { return q.x <= w; }, atX(w));
    p = Clip(
        p, [](glm::vec2 q) { return q.y >= 0; }, atY(0));
    p = Clip(
        p, [h](glm::vec2 q) { return q.y <= h; }, atY(h));
    return p;
}

}  // namespace

TargetPose PoseOf(const Placement& p) {
    // Face-on: the printed side (+y) towards the camera (-z), the picture's top (+z) up (+y).
    const glm::quat faceOn = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    // A positive turn about +y takes +x towards -z; the minus sends the right edge to larger z
    // instead, away from the camera.
    const glm::quat yaw = glm::angleAxis(glm::radians(-p.yaw), glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(glm::radians(p.pitch), glm::vec3(1, 0, 0));
    const glm::quat roll = glm::angleAxis(glm::radians(p.roll), glm::vec3(0, 0, 1));
    // The product acts from right to left: face-on first, then roll while the picture is still
    // square to the view axis, then pitch, then yaw. Another order would tilt the picture about
    // different axes.
    return {glm::vec3(p.shift, p.distance), glm::normalize(yaw * pitch * roll * faceOn)};
}

glm::vec3 PicturePoint(const TargetPose& pose, glm::vec2 size, glm::vec2 uv) {
    const glm::vec3 local((uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y);
    return pose.position + pose.rotation * local;
}

std::array<glm::vec3, 4> CornersOf(const TargetPose& pose, glm::vec2 size) {
    return {PicturePoint(pose, size, {0, 0}), PicturePoint(pose, size, {1, 0}),
            PicturePoint(pose, size, {1, 1}), PicturePoint(pose, size, {0, 1})};
}

bool LiesBehindCamera(const TargetPose& pose, glm::vec2 size) {
    // One near corner is enough. The negated comparison also catches a z that is not a number, and
    // passing this test is what lets CoverageOf divide by z when it projects.
    for (const glm::vec3& c : CornersOf(pose, size))
        if (!(c.z >= VideoCamera::kNearClip)) return true;
    return false;
}

ViewCoverage CoverageOf(const TargetPose& pose, glm::vec2 size, bool portrait) {
    if (LiesBehindCamera(pose, size)) return ViewCoverage::None;
    // The printed side faces the camera when its normal points back towards the camera.
    const glm::vec3 normal = pose.rotation * glm::vec3(0, 1, 0);
    // Compares with the line of sight to the centre, not just the view axis, so a shifted target
    // is judged from where the camera stands. Face-on at 0.35 m the product is -0.35; exactly
    // edge-on it is 0 and counts as unseen.
    if (glm::dot(normal, pose.position) >= 0) return ViewCoverage::None;
    const glm::vec2 video = VideoCamera::ShownSize(portrait);
    std::vector<glm::vec2> projected;
    bool whole = true;
    for (const glm::vec3& c : CornersOf(pose, size)) {
        const glm::vec2 q = VideoCamera::Project(c, portrait);
        whole = whole && q.x >= 0 && q.y >= 0 && q.x <= video.x && q.y <= video.y;
        projected.push_back(q);
    }
    if (whole) return ViewCoverage::Whole;
    const std::vector<glm::vec2> seen = ClipToVideo(std::move(projected), video);
    // Fewer than three points enclose nothing, and a sliver of half a square pixel or less counts
    // as unseen. The absolute value is needed because the area's sign follows the winding.
    return seen.size() >= 3 && std::abs(Area(seen)) > 0.5f ? ViewCoverage::Part : ViewCoverage::None;
}

}  // namespace tracking
