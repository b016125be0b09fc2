#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tracking {

// The phone's back camera as the tracker sees it: a video of 1280 by 720 pixels with a field of
// view of 64 degrees across (a phone camera's, and enough for a page of the book, 0.24 m high, to
// lie wholly in view at 0.35 m) and square pixels.
//
// The camera is fixed in the phone, so on a portrait screen its picture is turned: the screen
// shows it 720 wide and 1280 high. Camera space follows the screen: x to the right, y up, z
// forward (metres); shown video pixels: x to the right and y up from the bottom-left corner of
// the video as the screen shows it.
struct VideoCamera {
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr float kHorizontalFovDegrees = 64.0f;
    // Nothing nearer than this is in focus or in view.
    static constexpr float kNearClip = 0.05f;
    static constexpr float kFarClip = 100.0f;

    // The focal length in pixels.
    static float FocalPixels();
    // The field of view along the video's short side.
    static float VerticalFovDegrees();
    // The video as the screen shows it: 1280 by 720, or 720 by 1280 on a portrait screen.
    static glm::vec2 ShownSize(bool portrait);
    // The shown video pixel at which a point in camera space (z > 0) appears.
    static glm::vec2 Project(glm::vec3 point, bool portrait = false);
};

// Whether a screen of this size is held upright (its orientation is portrait).
constexpr bool IsPortrait(int screenWidth, int screenHeight) {
    return screenWidth < screenHeight;
}

// How the video is shown on a screen: scaled evenly until it covers the whole screen and centred,
// so that it overflows the screen symmetrically along one axis when the aspects differ.
struct VideoCover {
    // Screen pixels per video pixel.
    float scale = 1;
    // The video's shown size over the screen's size, per axis (1 where it fits exactly).
    glm::vec2 overflow{1};
};
VideoCover CoverScreen(int screenWidth, int screenHeight);

// The vertical field of view (degrees) of a camera that sees the world as the screen shows it
// through the video: the shown video's own when its height fits the screen, narrower when the
// video overflows vertically.
float ScreenFieldOfViewDegrees(int screenWidth, int screenHeight);

}  // namespace tracking
