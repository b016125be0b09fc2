/*
 * Checks how a camera maps points between world, viewport and screen space, how its target and
 * rectangle set pixels and aspect, and how cameras are found and ordered. Most tests build a
 * CameraScene, place its camera and compare points through ExpectNear; the lookup test needs
 * several cameras and makes its own engine. Viewport x and y run from 0 to 1 across the picture,
 * screen x and y are pixels, and z in both is the depth along the camera's forward axis.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/RenderTexture.h"
#include "engine/SceneObject.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// The tolerance is absolute and applies to each component, so callers pass a looser one for pixels
// (0.05) than for viewport fractions (1e-4).
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A camera at `position` looking along `forward`, on a 1280 x 720 screen.
struct CameraScene {
    // The engine lives in the scene, so `camera` may be used only while the scene exists.
    TestEngine t;
    Camera* camera;
    explicit CameraScene(bool orthographic) {
        t->GetScreen().SetSize(1280, 720);
        auto& o = t->CreateObject("Camera");
        camera = &o.AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
    }
};

}  // namespace

TEST(Camera, ProjectsWorldPointsOntoItsViewportAndScreen) {
    struct Case {
        std::string what;
        bool orthographic;
        glm::vec3 world;
        glm::vec3 viewport;
    };
    // 60 degrees vertically: at distance d the view is 2 d tan(30) high and 16/9 of that wide.
    const float t30 = std::tan(glm::radians(30.0f));
    const float aspect = 1280.0f / 720.0f;
    // No field of view or size is set, so these rows also hold a new camera to 60 degrees and size
    // 5. Size is half the height: 2.5 up gives 0.5 + 2.5 / 10 = 0.75 at any distance. In
    // perspective at depth 2, the top edge is 2 * 0.577 = 1.155 up.
    const std::vector<Case> cases = {
        {"centre, perspective", false, {0, 0, 2}, {0.5f, 0.5f, 2}},
        {"top edge, perspective", false, {0, 2 * t30, 2}, {0.5f, 1, 2}},
        {"right edge, perspective", false, {2 * t30 * aspect, 0, 2}, {1, 0.5f, 2}},
        {"bottom-left quarter, perspective", false, {-t30 * aspect, -t30, 2}, {0.25f, 0.25f, 2}},
        {"behind the camera keeps its negative depth", false, {0, 0, -3}, {0.5f, 0.5f, -3}},
        {"centre, orthographic", true, {0, 0, 7}, {0.5f, 0.5f, 7}},
        {"top-right corner, orthographic (size 5)", true, {5 * aspect, 5, 1}, {1, 1, 1}},
        {"orthographic ignores the distance", true, {-2.5f * aspect, 2.5f, 100}, {0.25f, 0.75f, 100}},
    };
    for (const auto& c : cases) {
        CameraScene s(c.orthographic);
        ExpectNear(s.camera->WorldToViewportPoint(c.world), c.viewport, 1e-4f, c.what);
        // Depth passes through unscaled: viewport (0.25, 0.75, 100) becomes screen (320, 540,
        // 100).
        ExpectNear(s.camera->WorldToScreenPoint(c.world),
                   {c.viewport.x * 1280, c.viewport.y * 720, c.viewport.z}, 0.05f, c.what);
        // The way back is checked only for points in front of the camera, which leaves out the row
        // at depth -3.
        if (c.viewport.z > 0) {
            ExpectNear(s.camera->ViewportToWorldPoint(c.viewport), c.world, 1e-3f, c.what + " (back)");
            ExpectNear(s.camera->ScreenToWorldPoint(s.camera->WorldToScreenPoint(c.world)), c.world, 1e-3f,
                       c.what + " (screen and back)");
        }
    }
}

TEST(Camera, FollowsItsPoseButNotItsScale) {
    CameraScene s(false);
    // A parent that is scaled, turned and moved: the camera sees from its world position along
    // its world forward axis, whatever the scale.
    auto& parent = s.t->CreateObject("Parent");
    parent.GetTransform().SetLocalScale({0.028f, 1, 0.02f});
    parent.GetTransform().SetPosition({1, 2, 3});
    // With false the camera keeps its local pose, and the next two calls then set it relative to
    // the parent.
    s.camera->GameObject().SetParent(&parent, false);
    s.camera->GetTransform().SetLocalPosition({0, 5, 0});
    s.camera->GetTransform().SetLocalEulerAngles({90, 0, 0});  // looking down -y

    const glm::vec3 eye = s.camera->GetTransform().Position();
    // The parent's y scale is 1, so the local offset of 5 stays whole: 2 + 5 = 7.
    ExpectNear(eye, {1, 7, 3}, 1e-5f, "eye");
    ExpectNear(s.camera->WorldToViewportPoint({1, 2, 3}), {0.5f, 0.5f, 5}, 1e-4f, "straight below");
    // Its up axis is the parent's +z, its right the parent's +x.
    const glm::vec3 up = s.camera->WorldToViewportPoint({1, 2, 3.5f});
    const glm::vec3 right = s.camera->WorldToViewportPoint({1.5f, 2, 3});
    EXPECT_GT(up.y, 0.5f);
    EXPECT_NEAR(up.x, 0.5f, 1e-4f);
    EXPECT_GT(right.x, 0.5f);
    EXPECT_NEAR(right.y, 0.5f, 1e-4f);
    // Equal distances on screen for equal world distances: no squash from the parent's scale.
    EXPECT_NEAR((up.y - 0.5f) * 720, (right.x - 0.5f) * 1280, 0.01f);
}

TEST(Camera, RaysThroughScreenPointsReachWhatIsSeenThere) {
    for (bool orthographic : {false, true}) {
        CameraScene s(orthographic);
        s.camera->GetTransform().SetPosition({0.3f, -0.2f, -1});
        s.camera->GetTransform().SetEulerAngles({10, -20, 5});
        const glm::vec3 world{0.4f, 0.1f, 2.5f};
        const glm::vec3 screen = s.camera->WorldToScreenPoint(world);
        // Dropping the depth leaves only the pixel, so the ray has to find the point without being
        // told how far away it is.
        const Ray ray = s.camera->ScreenPointToRay(glm::vec2(screen));
        // Projecting the offset onto the ray gives the ray's nearest point to `world`, which
        // equals `world` only if the ray passes through it. The dot product is a distance only
        // because the direction has unit length, which is checked below.
        const glm::vec3 closest = ray.GetPoint(glm::dot(world - ray.origin, ray.direction));
        ExpectNear(closest, world, 1e-3f, orthographic ? "orthographic" : "perspective");
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        // The ray starts on the near plane.
        EXPECT_NEAR(s.camera->WorldToViewportPoint(ray.origin).z, s.camera->NearClipPlane(), 1e-4f);
    }
}

TEST(Camera, UsesItsTargetTextureAndRectangleForPixels) {
    CameraScene s(true);
    // Without a target texture the size is the screen's.
    EXPECT_EQ(s.camera->TargetSize(), glm::ivec2(1280, 720));
    s.camera->SetTargetTexture(RenderTexture::Create(1024, 731));
    EXPECT_EQ(s.camera->TargetSize(), glm::ivec2(1024, 731));
    EXPECT_NEAR(s.camera->Aspect(), 1024.0f / 731.0f, 1e-6f);
    // The rectangle is in fractions of the target: the right half of 1024 x 731 starts at pixel
    // 512 and is 512 wide. The point at x 768 below is then (768 - 512) / 512 = 0.5 across it.
    s.camera->SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(s.camera->PixelRect(), (Rect{512, 0, 512, 731}));
    // Screen points are pixels of the target; the viewport is the rectangle's.
    ExpectNear(s.camera->ScreenToViewportPoint({768, 365.5f, 1}), {0.5f, 0.5f, 1}, 1e-5f, "rect centre");
    // An aspect set by hand holds until ResetAspect, which goes back to the shape of the pixel
    // rectangle, 512 / 731, not that of the whole target.
    s.camera->SetAspect(2);
    EXPECT_EQ(s.camera->Aspect(), 2);
    s.camera->ResetAspect();
    EXPECT_NEAR(s.camera->Aspect(), 512.0f / 731.0f, 1e-6f);
}

TEST(Camera, ConvertsFieldsOfView) {
    // About 60 degrees across a 16:9 picture is about 36 degrees high.
    const float vertical = Camera::HorizontalToVerticalFieldOfView(60, 16.0f / 9.0f);
    // The tangents of the half angles scale with the aspect, not the angles: atan(tan(30) * 9 /
    // 16) is 17.99 degrees, twice that is 35.98.
    EXPECT_NEAR(vertical, 35.98f, 0.01f);
    EXPECT_NEAR(Camera::VerticalToHorizontalFieldOfView(vertical, 16.0f / 9.0f), 60, 1e-3f);
}

TEST(Camera, MainIsTheFirstEnabledTaggedOneAndAllComeInDepthOrder) {
    TestEngine t;
    auto& a = t->CreateObject("A").AddComponent<Camera>();
    auto& b = t->CreateObject("B").AddComponent<Camera>();
    auto& c = t->CreateObject("C").AddComponent<Camera>();
    // The equal depths of `a` and `c` test the tie, which creation order settles; `b` sorts ahead
    // of both.
    a.SetDepth(1);
    b.SetDepth(-1);
    c.SetDepth(1);
    // Enabled cameras alone are not enough: without the tag there is no main camera.
    EXPECT_EQ(Camera::Main(), nullptr);
    b.GameObject().SetTag(Camera::MainCameraTag);
    c.GameObject().SetTag(Camera::MainCameraTag);
    EXPECT_EQ(Camera::Main(), &b);
    b.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &c);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&a, &c}));
    b.SetEnabled(true);
    // Deactivating the object takes its camera off the list just as disabling the component does.
    c.GameObject().SetActive(false);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&b, &a}));
    t->Destroy(b.GameObject());
    // Destroy takes effect at the end of a frame, so a step is needed. Then `c` is inactive and
    // `a` untagged, which leaves no main camera.
    t.Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&a}));
}
