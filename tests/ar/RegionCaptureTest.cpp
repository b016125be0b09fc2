#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "CaptureRig.h"
#include "ar/regionCapture/CustomVuforiaDeviceOrientation.h"
#include "codec/Jpeg.h"
#include "render/WorldRenderer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using capture_test::CaptureRig;
using vexo::ar::regionCapture::CustomRegionCapture;
using vexo::ar::regionCapture::CustomVuforiaDeviceOrientation;

TEST(RegionCapture, SizesThePlaneAndItsTextureFromTheTarget) {
    struct Case {
        glm::vec2 target;
        glm::vec3 planeScale;
        float orthographicSize;
        int width, height;
        float turn;  // degrees about the plane's y axis: a portrait target's long side is its height
    };
    const std::vector<Case> cases = {
        {{0.28f, 0.2f}, {0.028f, 1, 0.02f}, 0.1f, 1024, 731, 0},
        {{0.2f, 0.28f}, {0.028f, 1, 0.02f}, 0.1f, 1024, 731, -90},
        {{0.085f, 0.12f}, {0.012f, 1, 0.0085f}, 0.0425f, 1024, 725, -90},
        {{0.24f, 0.24f}, {0.024f, 1, 0.024f}, 0.12f, 1024, 1024, 0},
    };
    for (const auto& c : cases) {
        CaptureRig rig(1280, 720, c.target);
        rig.MakePlane();
        const glm::vec3 scale = rig.plane->GetTransform().LocalScale();
        EXPECT_NEAR(glm::length(scale - c.planeScale), 0, 1e-6f) << c.target.x << "x" << c.target.y;
        const glm::quat turn = glm::angleAxis(glm::radians(c.turn), glm::vec3(0, 1, 0));
        EXPECT_NEAR(std::abs(glm::dot(rig.plane->GetTransform().LocalRotation(), turn)), 1, 1e-6f);
        // The plane's long side (its x axis) along the target's longer side.
        const glm::vec3 along = rig.plane->GetTransform().LocalRotation() * glm::vec3(1, 0, 0);
        EXPECT_NEAR(std::abs(c.target.x >= c.target.y ? along.x : along.z), 1, 1e-6f);
        rig.t.Step();  // the render texture is made at the end of the camera's first frame
        ASSERT_TRUE(rig.rtCamera->OutputTexture());
        EXPECT_EQ(rig.rtCamera->OutputTexture()->Width(), c.width);
        EXPECT_EQ(rig.rtCamera->OutputTexture()->Height(), c.height);
        const auto* camera = rig.rtCamera->GameObject().GetComponent<engine::Camera>();
        EXPECT_NEAR(camera->OrthographicSize(), c.orthographicSize, 1e-6f);
        EXPECT_EQ(camera->TargetTexture(), rig.rtCamera->OutputTexture());
        // The camera sees the plane's layer only, and the AR camera no longer does.
        EXPECT_EQ(camera->CullingMask(), engine::LayerMask::Bit(CaptureRig::kCaptureLayer));
        EXPECT_EQ(rig.rtCamera->GameObject().Layer(), CaptureRig::kCaptureLayer);
        EXPECT_FALSE(engine::LayerMask::Contains(rig.arCamera->CullingMask(), CaptureRig::kCaptureLayer));
    }
}

TEST(RegionCapture, CorrectsForTheVideoOverflowingTheScreen) {
    struct Case {
        int width, height;
        glm::vec2 k;
    };
    // The video (16:9) covers the screen: on a square screen it overflows 1.78 times across. On an
    // upright screen the phone's camera is turned with the phone, so its video (720 by 1280 as
    // shown) fits a 720 by 1280 screen.
    const std::vector<Case> cases = {
        {1280, 720, {1, 1}},
        {1000, 1000, {1000.0f / (1280.0f * 1000 / 720), 1}},
        {1920, 720, {1, 720.0f / (720.0f * 1920 / 1280)}},
        {720, 1280, {1, 1}},
        {720, 1600, {720.0f / (720.0f * 1600 / 1280), 1}},
    };
    for (const auto& c : cases) {
        CaptureRig rig(c.width, c.height);
        rig.MakePlane();
        ASSERT_TRUE(rig.capture->Initialized()) << c.width << "x" << c.height;
        EXPECT_NEAR(rig.capture->OverflowCorrection().x, c.k.x, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(rig.capture->OverflowCorrection().y, c.k.y, 1e-3f) << c.width << "x" << c.height;
    }
}

TEST(RegionCapture, SamplesTheVideoWhereTheCameraSeesEachVertex) {
    struct Case {
        std::string what;
        bool flipX, flipY;
        engine::ScreenOrientation orientation;
    };
    const std::vector<Case> cases = {
        {"plain", false, false, engine::ScreenOrientation::LandscapeLeft},
        {"flipped across", true, false, engine::ScreenOrientation::LandscapeRight},
        {"flipped up and down", false, true, engine::ScreenOrientation::LandscapeLeft},
        {"portrait, both flips, swapped", true, true, engine::ScreenOrientation::Portrait},
        {"upside down, swapped", false, false, engine::ScreenOrientation::PortraitUpsideDown},
    };
    for (const auto& c : cases) {
        CaptureRig rig;
        rig.Place(0.4f, 20, {0.03f, -0.02f});
        rig.MakePlane(3);
        rig.capture->flipX = c.flipX;
        rig.capture->flipY = c.flipY;
        rig.t->GetScreen().SetOrientation(c.orientation);
        rig.t.Step();
        const auto& mesh = *rig.plane->GetComponent<engine::MeshFilter>()->SharedMesh();
        ASSERT_EQ(mesh.Uv().size(), 9u);
        for (std::size_t i = 0; i < 9; ++i) {
            const glm::vec3 p = rig.arCamera->WorldToViewportPoint(
                rig.plane->GetTransform().TransformPoint(mesh.Vertices()[i]));
            glm::vec2 expected{c.flipX ? 1 - p.x : p.x, c.flipY ? 1 - p.y : p.y};
            if (c.orientation == engine::ScreenOrientation::Portrait ||
                c.orientation == engine::ScreenOrientation::PortraitUpsideDown)
                expected = {expected.y, expected.x};
            EXPECT_NEAR(mesh.Uv()[i].x, expected.x, 1e-5f) << c.what << " vertex " << i;
            EXPECT_NEAR(mesh.Uv()[i].y, expected.y, 1e-5f) << c.what << " vertex " << i;
        }
        // The plane is the capture's own mesh instance, shown with the video's material.
        EXPECT_EQ(mesh.Name(), "Plane Instance");
        EXPECT_EQ(rig.plane->GetComponent<engine::MeshRenderer>()->SharedMaterial()->Name(),
                  "VideoBackground");
    }
}

TEST(RegionCapture, ReportsLeavingTheCameraImageOnceEachWay) {
    CaptureRig rig;
    rig.MakePlane(3);
    int out = 0, back = 0;
    rig.capture->checkOutOfBounds = true;
    rig.capture->outOfBounds = [&out] { ++out; };
    rig.capture->returnInBounds = [&back] { ++back; };
    rig.t.StepSeconds(0.5);
    EXPECT_EQ(out, 0);
    // Shifted so that its right edge leaves the picture.
    rig.Place(0.35f, 0, {0.15f, 0});
    rig.t.StepSeconds(0.5);
    EXPECT_TRUE(rig.capture->PlaneIsOutOfBounds());
    EXPECT_EQ(out, 1);
    EXPECT_EQ(back, 0);
    rig.Place(0.35f, 0);
    rig.t.StepSeconds(0.5);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(back, 1);
    // While disabled nothing is reported, and the change is still reported once it is enabled.
    rig.Place(0.35f, 0, {0.15f, 0});
    rig.t.StepSeconds(0.2);
    rig.capture->SetEnabled(false);
    rig.Place(0.35f, 0);
    rig.t.StepSeconds(0.5);
    EXPECT_EQ(back, 1);
}

TEST(RegionCapture, FlipsFollowTheOrientationAndTheCameraInUse) {
    using O = engine::ScreenOrientation;
    struct Case {
        O orientation;
        bool front;
        bool flipX, flipY;
    };
    const std::vector<Case> cases = {
        {O::LandscapeRight, false, true, false}, {O::LandscapeLeft, false, false, true},
        {O::Portrait, false, true, true},        {O::PortraitUpsideDown, false, false, false},
        {O::LandscapeRight, true, false, false}, {O::LandscapeLeft, true, true, true},
        {O::Portrait, true, true, false},        {O::PortraitUpsideDown, true, false, true},
    };
    for (const auto& c : cases) {
        CaptureRig rig;
        rig.MakePlane(3);
        auto& orientation = rig.plane->AddComponent<CustomVuforiaDeviceOrientation>();
        orientation.frontCamera = c.front;
        rig.t->GetScreen().SetOrientation(c.orientation);
        rig.t.Step(2);
        EXPECT_EQ(rig.capture->flipX, c.flipX) << static_cast<int>(c.orientation) << " front " << c.front;
        EXPECT_EQ(rig.capture->flipY, c.flipY) << static_cast<int>(c.orientation) << " front " << c.front;
    }
    // Turning the phone over changes the flips within one frame.
    CaptureRig rig;
    rig.MakePlane(3);
    rig.plane->AddComponent<CustomVuforiaDeviceOrientation>();
    rig.t->GetScreen().SetOrientation(O::LandscapeLeft);
    rig.t.Step(2);
    EXPECT_EQ(std::make_pair(rig.capture->flipX, rig.capture->flipY), std::make_pair(false, true));
    rig.t->GetScreen().SetOrientation(O::LandscapeRight);
    rig.t.Step();
    EXPECT_EQ(std::make_pair(rig.capture->flipX, rig.capture->flipY), std::make_pair(true, false));
    // Flips set by hand stay while the orientation holds.
    rig.capture->flipX = false;
    rig.t.Step(3);
    EXPECT_FALSE(rig.capture->flipX);
}

TEST(RegionCapture, InitialisesOnceItHasItsTargetAndFollowsTheArCamera) {
    testing_support::LogCapture log;
    CaptureRig rig;
    rig.MakePlane(3, false);
    // Enabled before it had its target: the search ran, the initialisation did not finish.
    EXPECT_EQ(log.Count("FindBackgroundPlaneSharedMaterial"), 1);
    EXPECT_EQ(log.Count("FindVideoBackgroundTexture Done"), 1);
    EXPECT_FALSE(rig.capture->Initialized());
    EXPECT_THROW(rig.capture->GetTexture(nullptr), std::logic_error) << "no render-texture camera yet";
    rig.plane->SetActive(false);
    rig.plane->SetActive(true);
    EXPECT_TRUE(rig.capture->Initialized());
    EXPECT_EQ(log.Count("FindBackgroundPlaneSharedMaterial"), 2);

    // The routines stop while the plane is hidden, and run again once it is shown.
    const auto& mesh = *rig.plane->GetComponent<engine::MeshFilter>()->SharedMesh();
    rig.t.Step();
    rig.plane->SetActive(false);
    const auto hidden = mesh.Version();
    rig.t.Step(5);
    EXPECT_EQ(mesh.Version(), hidden);
    rig.plane->SetActive(true);
    rig.t.Step(5);
    EXPECT_GT(mesh.Version(), hidden);

    // The AR camera switches the capture off and on with it.
    rig.arComponent->SetEnabled(false);
    EXPECT_FALSE(rig.capture->Enabled());
    rig.arComponent->SetEnabled(true);
    EXPECT_TRUE(rig.capture->Enabled());
}

TEST(RegionCapture, SearchesForTheBackgroundPlaneEveryFrameUntilItIsThere) {
    testing_support::LogCapture log;
    CaptureRig rig;
    rig.background->SetName("Elsewhere");
    // The AR camera's own background plane goes too.
    rig.arComponent->GameObject().FindChild("BackgroundPlane")->SetName("Elsewhere");
    rig.MakePlane(3);
    rig.t.Step(3);
    EXPECT_EQ(log.Count("FindVideoBackgroundTexture Done"), 0);
    EXPECT_GE(log.Count("FindBackgroundPlaneSharedMaterial"), 4);
    EXPECT_FALSE(rig.capture->Initialized());
    // Set by hand, it is found at the end of the frame.
    rig.capture->backgroundPlane = &rig.background->GetTransform();
    rig.t.Step();
    EXPECT_EQ(log.Count("FindVideoBackgroundTexture Done"), 1);
    EXPECT_TRUE(rig.capture->Initialized());
}

TEST(RegionCapture, SavesTheCaptureAsAJpegAndHandsItOn) {
    CaptureRig rig;
    rig.MakePlane();
    rig.t.Step();
    testing_support::TempDir dir;
    const auto path = dir.Path() / "page-2.jpg";
    std::shared_ptr<engine::Texture2D> got;
    rig.capture->SaveTexture(path, [&got](std::shared_ptr<engine::Texture2D> t) { got = std::move(t); });
    EXPECT_FALSE(got);  // at the end of the frame
    rig.t.Step();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(got->Width(), 1024);
    EXPECT_EQ(got->Height(), 1024);
    EXPECT_EQ(got->MipmapCount(), 1);
    const auto bytes = base::Files::ReadAllBytes(path);
    ASSERT_TRUE(bytes);
    const auto image = codec::DecodeJpeg(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1024);

    // A path that cannot be written: an error line, no callback.
    testing_support::LogCapture log;
    bool called = false;
    rig.capture->SaveTexture(dir.Path() / "page-2.jpg" / "no.jpg", [&called](auto) { called = true; });
    rig.t.Step();
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count("Error: "), 1);
}

TEST(RegionCapture, DrawsNothingWhileNothingIsCaptured) {
    CaptureRig rig;
    rig.MakePlane();
    const auto& mesh = *rig.plane->GetComponent<engine::MeshFilter>()->SharedMesh();
    const auto before = mesh.Version();
    rig.t.StepSeconds(1);
    // The coordinates ran on time, and no picture was drawn (nor a context made).
    EXPECT_GE(mesh.Version() - before, 60u);
    auto& renderer = render::WorldRenderer::Of(rig.t.Engine());
    EXPECT_FALSE(renderer.HasContext());
    EXPECT_EQ(renderer.CameraDrawCount(), 0);
    ASSERT_TRUE(rig.Capture());
    // The capture camera and the video camera it shows, once each.
    EXPECT_EQ(renderer.CameraDrawCount(), 2);
}
