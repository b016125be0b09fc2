#include <gtest/gtest.h>

#include <cmath>

#include "tracking/Placement.h"
#include "tracking/VideoCamera.h"

using tracking::CoverageOf;
using tracking::Placement;
using tracking::PoseOf;
using tracking::VideoCamera;
using tracking::ViewCoverage;

namespace {

Placement At(float distance, float yaw = 0, float pitch = 0, float roll = 0, glm::vec2 shift = {0, 0}) {
    return Placement{distance, yaw, pitch, roll, shift};
}

constexpr glm::vec2 kPage{0.24f, 0.24f};
constexpr glm::vec2 kCard{0.085f, 0.12f};

}  // namespace

// The video is 1280 by 720 with 64 degrees across; how it covers screens of other aspects, and
// the field of view of a camera that sees the world as the screen shows it.
TEST(VideoCamera, CoversEveryScreenSymmetricallyAndTheScreenCameraMatchesIt) {
    EXPECT_NEAR(VideoCamera::FocalPixels(), 1024.21f, 0.01f);
    EXPECT_NEAR(VideoCamera::VerticalFovDegrees(), 38.73f, 0.01f);
    struct Case {
        int w, h;
        float scale;
        glm::vec2 overflow;
        float fov;
    };
    for (const Case& c : {
             Case{1280, 720, 1, {1, 1}, 38.73f}, Case{1920, 1080, 1.5f, {1, 1}, 38.73f},
             Case{1024, 768, 768 / 720.0f, {1365.33f / 1024, 1}, 38.73f},     // 4:3: wider than shown
             Case{2340, 1080, 2340 / 1280.0f, {1, 1316.25f / 1080}, 32.18f},  // a tall phone on its side
             Case{720, 1280, 1, {1, 1}, 64.0f},                               // portrait: the video turned
             Case{1080, 2340, 2340 / 1280.0f, {1316.25f / 1080, 1}, 64.0f},   // a tall phone upright
         }) {
        const auto cover = tracking::CoverScreen(c.w, c.h);
        EXPECT_NEAR(cover.scale, c.scale, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(cover.overflow.x, c.overflow.x, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(cover.overflow.y, c.overflow.y, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(tracking::ScreenFieldOfViewDegrees(c.w, c.h), c.fov, 0.01f) << c.w << "x" << c.h;
    }
}

// Which way each angle turns the printed target, seen through the camera.
TEST(Placement, AnglesTurnTheTargetAsTheirNamesSay) {
    auto corners = [](const Placement& p) { return tracking::CornersOf(PoseOf(p), kPage); };
    // corners: bottom-left, bottom-right, top-right, top-left
    const auto faceOn = corners(At(0.35f));
    const glm::vec2 bl = VideoCamera::Project(faceOn[0]), tr = VideoCamera::Project(faceOn[2]);
    EXPECT_LT(bl.x, tr.x) << "the picture's right is the video's right";
    EXPECT_LT(bl.y, tr.y) << "the picture's top is the video's top";
    EXPECT_NEAR(tr.x - bl.x, 0.24f * VideoCamera::FocalPixels() / 0.35f, 0.01f);
    EXPECT_NEAR((bl.x + tr.x) / 2, 640, 1e-3f);

    const auto yawed = corners(At(0.35f, 30));
    EXPECT_GT(yawed[1].z, yawed[0].z) << "yaw takes the right edge away";
    const auto pitched = corners(At(0.35f, 0, 30));
    EXPECT_GT(pitched[3].z, pitched[0].z) << "pitch takes the top edge away";
    const auto rolled = corners(At(0.35f, 0, 0, 90));
    EXPECT_NEAR(rolled[1].y, 0.12f, 1e-5f)
        << "roll turns it counter-clockwise: the bottom-right corner goes up";
    EXPECT_NEAR(rolled[1].x, 0.12f, 1e-5f);
}

// How much of a target the video shows, by pose: wholly, partly or not at all (out of view, its
// back to the camera); and which poses put part of it behind the camera.
TEST(Placement, CoverageFollowsThePose) {
    struct Case {
        const char* what;
        Placement p;
        glm::vec2 size;
        ViewCoverage coverage;
        bool behind;
    };
    for (const Case& c : {
             Case{"page face-on at the default distance", At(0.35f), kPage, ViewCoverage::Whole, false},
             Case{"page turned 30 degrees, further off", At(0.45f, 30), kPage, ViewCoverage::Whole, false},
             Case{"page turned 30 degrees at the default distance", At(0.35f, 30), kPage, ViewCoverage::Part,
                  false},
             Case{"page rolled 45 degrees", At(0.5f, 0, 0, 45), kPage, ViewCoverage::Whole, false},
             Case{"page so near it overflows the video", At(0.15f), kPage, ViewCoverage::Part, false},
             Case{"card half out on the right", At(0.35f, 0, 0, 0, {0.2f, 0}), kCard, ViewCoverage::Part,
                  false},
             Case{"card out at the top", At(0.35f, 0, 0, 0, {0, 0.3f}), kCard, ViewCoverage::None, false},
             Case{"card far away", At(3.0f), kCard, ViewCoverage::Whole, false},
             Case{"card with its back to the camera", At(0.35f, 180), kCard, ViewCoverage::None, false},
             Case{"card edge-on", At(0.35f, 90), kCard, ViewCoverage::None, false},
             Case{"card tilted almost edge-on", At(0.35f, 0, 85), kCard, ViewCoverage::Whole, false},
             Case{"page behind the camera", At(-0.35f), kPage, ViewCoverage::None, true},
             Case{"page at the camera", At(0), kPage, ViewCoverage::None, true},
             Case{"page turned through the camera", At(0.1f, 80), kPage, ViewCoverage::None, true},
             Case{"page within the near clip", At(0.04f), kPage, ViewCoverage::None, true},
         }) {
        const auto pose = PoseOf(c.p);
        EXPECT_EQ(CoverageOf(pose, c.size), c.coverage) << c.what;
        EXPECT_EQ(tracking::LiesBehindCamera(pose, c.size), c.behind) << c.what;
    }
    // Upright, the video is narrower and higher: a card at the side leaves it, one above stays.
    const auto aside = PoseOf(At(0.35f, 0, 0, 0, {0.12f, 0}));
    EXPECT_EQ(CoverageOf(aside, kCard), ViewCoverage::Whole);
    EXPECT_EQ(CoverageOf(aside, kCard, true), ViewCoverage::Part);
    const auto above = PoseOf(At(0.35f, 0, 0, 0, {0, 0.12f}));
    EXPECT_EQ(CoverageOf(above, kCard), ViewCoverage::Part);
    EXPECT_EQ(CoverageOf(above, kCard, true), ViewCoverage::Whole);
}
