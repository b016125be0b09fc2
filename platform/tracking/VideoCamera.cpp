#include "tracking/VideoCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace tracking {

float VideoCamera::FocalPixels() {
    return (kWidth / 2.0f) / std::tan(glm::radians(kHorizontalFovDegrees / 2));
}

float VideoCamera::VerticalFovDegrees() {
    return glm::degrees(2 * std::atan((kHeight / 2.0f) / FocalPixels()));
}

glm::vec2 VideoCamera::Project(glm::vec3 p) {
    const float f = FocalPixels();
    return {kWidth / 2.0f + f * p.x / p.z, kHeight / 2.0f + f * p.y / p.z};
}

VideoCover CoverScreen(int screenWidth, int screenHeight) {
    VideoCover cover;
    if (screenWidth <= 0 || screenHeight <= 0) return cover;
    const float sw = static_cast<float>(screenWidth);
    const float sh = static_cast<float>(screenHeight);
    cover.scale = std::max(sw / VideoCamera::kWidth, sh / VideoCamera::kHeight);
    cover.overflow = {VideoCamera::kWidth * cover.scale / sw, VideoCamera::kHeight * cover.scale / sh};
    return cover;
}

float ScreenFieldOfViewDegrees(int screenWidth, int screenHeight) {
    const VideoCover cover = CoverScreen(screenWidth, screenHeight);
    // The screen's height spans 1 / overflow.y of the video's.
    const float halfHeight = (VideoCamera::kHeight / 2.0f) / cover.overflow.y;
    return glm::degrees(2 * std::atan(halfHeight / VideoCamera::FocalPixels()));
}

}  // namespace tracking
