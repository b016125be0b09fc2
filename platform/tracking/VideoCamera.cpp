/*
 * Models the camera as a pinhole and fits its video to a screen. Projection and both derived
 * fields of view rest on FocalPixels, so they stay consistent with each other.
 */
#include "tracking/VideoCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace tracking {

float VideoCamera::FocalPixels() {
    // Half the width over the tangent of half the angle: 640 / tan(32°), about 1024 pixels.
    return (kWidth / 2.0f) / std::tan(glm::radians(kHorizontalFovDegrees / 2));
}

float VideoCamera::VerticalFovDegrees() {
    return glm::degrees(2 * std::atan((kHeight / 2.0f) / FocalPixels()));
}

glm::vec2 VideoCamera::ShownSize(bool portrait) {
    return portrait ? glm::vec2(kHeight, kWidth) : glm::vec2(kWidth, kHeight);
}

glm::vec2 VideoCamera::Project(glm::vec3 p, bool portrait) {
    const float f = FocalPixels();
    const glm::vec2 size = ShownSize(portrait);
    // Square pixels let one focal length serve both axes. A z of 0 is not caught here; CoverageOf
    // rules it out beforehand.
    return {size.x / 2 + f * p.x / p.z, size.y / 2 + f * p.y / p.z};
}

VideoCover CoverScreen(int screenWidth, int screenHeight) {
    VideoCover cover;
    // Leaves scale and overflow at 1, which also keeps the divisions below away from zero.
    if (screenWidth <= 0 || screenHeight <= 0) return cover;
    const glm::vec2 video = VideoCamera::ShownSize(IsPortrait(screenWidth, screenHeight));
    const glm::vec2 screen(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    // The larger ratio covers both axes: 1920 by 1200 gives max(1.5, 1.667) = 1.667, and the
    // overflow is about 1.11 across and 1 vertically.
    cover.scale = std::max(screen.x / video.x, screen.y / video.y);
    cover.overflow = video * cover.scale / screen;
    return cover;
}

float ScreenFieldOfViewDegrees(int screenWidth, int screenHeight) {
    const VideoCover cover = CoverScreen(screenWidth, screenHeight);
    const glm::vec2 video = VideoCamera::ShownSize(IsPortrait(screenWidth, screenHeight));
    // The screen's height spans 1 / overflow.y of the shown video's.
    const float halfHeight = (video.y / 2) / cover.overflow.y;
    return glm::degrees(2 * std::atan(halfHeight / VideoCamera::FocalPixels()));
}

}  // namespace tracking
