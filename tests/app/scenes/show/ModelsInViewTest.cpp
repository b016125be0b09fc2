#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/scenes/ScreenShot.h"
#include "app/scenes/show/ShowSceneSupport.h"
#include "engine/Camera.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"

namespace {

using namespace show_test;

constexpr const char* kCameraButton = "Show/Canvas/ShowView/HudView/CameraButton";
constexpr const char* kFlipButton = "Show/Canvas/ShowView/HudView/FlipButton";

// A model and the side of it a child should see: the printed side of a board, the front of a
// standing model.
struct Front {
    const char* id;
    const char* node;  // below the model's root
    glm::vec3 axis;    // in that node's frame
};

const std::vector<Front> kFronts{
    {"page-2", "Model/Figure/Board", {0, 1, 0}},
    {"card-3", "Model/Figure/Card", {0, 1, 0}},
    {"cake", "Model", {0, 0, -1}},
    {"box", "Model", {0, 0, -1}},
};

engine::Camera& ArCamera(AppHarness& app) {
    auto* camera = Find(app, "Show/ARCamera").GetComponent<engine::Camera>();
    if (!camera) throw std::logic_error("the AR camera has no camera");
    return *camera;
}

glm::vec3 FrontOf(ShowRig& rig, const Front& f) {
    auto* node = rig.Holder(f.id).Model()->Find(f.node);
    if (!node) throw std::logic_error(std::string(f.id) + " has no " + f.node);
    return glm::normalize(node->GetTransform().Rotation() * f.axis);
}

// The screen rectangle (x0, y0, x1, y1) that the model's shown meshes cover.
glm::vec4 ScreenBounds(ShowRig& rig, const std::string& id) {
    auto& camera = ArCamera(rig.app);
    glm::vec4 box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (auto* renderer : rig.Holder(id).Model()->GetComponentsInChildren<engine::MeshRenderer>(false)) {
        auto* filter = renderer->GameObject().GetComponent<engine::MeshFilter>();
        if (!filter || !filter->SharedMesh()) continue;
        const glm::mat4 world = renderer->GetTransform().LocalToWorldMatrix();
        for (const glm::vec3& v : filter->SharedMesh()->Vertices()) {
            const glm::vec3 s = camera.WorldToScreenPoint(glm::vec3(world * glm::vec4(v, 1)));
            box = {std::min(box.x, s.x), std::min(box.y, s.y), std::max(box.z, s.x), std::max(box.w, s.y)};
        }
    }
    return box;
}

// Brings the model of `id` into the escape container, as the take-picture step does (the cake
// editor does it for the cake by itself).
void Escape(ShowRig& rig, const std::string& id) {
    if (id == "cake") {
        rig.Place(id);
    } else if (id == "box") {
        rig.Place(id);
        rig.app.Run("wait 1");
        rig.app.Run(std::string("tap ") + kCameraButton);
    } else {
        rig.Capture(id);
        rig.app.Run(std::string("tap ") + kCameraButton);
    }
    ASSERT_TRUE(rig.StepUntil([&] { return rig.StateOf(id) == States::Escape; }, 6)) << id;
    rig.app.Run("wait 1");
}

TEST(ModelsInView, AnEscapedModelFillsAboutHalfTheScreensHeightFacingTheCamera) {
    for (const Front& f : kFronts) {
        SCOPED_TRACE(f.id);
        ShowRig rig;
        Escape(rig, f.id);
        const glm::vec4 b = ScreenBounds(rig, f.id);
        const float width = static_cast<float>(rig.app.Engine().GetScreen().Width());
        const float height = static_cast<float>(rig.app.Engine().GetScreen().Height());
        const float share = (b.w - b.y) / height;
        RecordProperty(std::string("height_share_") + f.id, std::to_string(share));
        EXPECT_GT(share, 0.35f);
        EXPECT_LT(share, 0.65f);
        // Wholly on the screen.
        EXPECT_GE(b.x, 0);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.z, width);
        EXPECT_LE(b.w, height);
        // Its front turned towards the camera.
        auto* node = rig.Holder(f.id).Model()->Find(f.node);
        ASSERT_NE(node, nullptr);
        const glm::vec3 toCamera =
            glm::normalize(ArCamera(rig.app).GetTransform().Position() - node->GetTransform().Position());
        EXPECT_GT(glm::dot(FrontOf(rig, f), toCamera), 0.9f);
    }
}

TEST(ModelsInView, AnEscapedModelStillFollowsAFingerThatLiftsAndMovesIt) {
    ShowRig rig;
    Escape(rig, "page-2");
    auto& camera = ArCamera(rig.app);
    auto& model = *rig.Holder("page-2").Model()->Find("Model");
    const glm::vec3 before = camera.WorldToScreenPoint(model.GetTransform().Position());
    const int x = static_cast<int>(before.x), y = static_cast<int>(before.y);
    rig.app.Run("touch down 1 " + std::to_string(x) + " " + std::to_string(y));
    rig.app.Run("wait 0.8");
    for (int step = 1; step <= 10; ++step) {
        rig.app.Run("touch move 1 " + std::to_string(x + 20 * step) + " " + std::to_string(y + 10 * step));
        rig.app.Run("frames 2");
    }
    rig.app.Run("wait 1.5");
    rig.app.Run("touch up 1 " + std::to_string(x + 200) + " " + std::to_string(y + 100));
    rig.app.Run("wait 1.5");
    // The model went where the finger went, on the screen, whatever the container's turn and
    // scale.
    const glm::vec3 after = camera.WorldToScreenPoint(model.GetTransform().Position());
    EXPECT_NEAR(after.x - before.x, 200, 12);
    EXPECT_NEAR(after.y - before.y, 100, 12);
}

TEST(ModelsInView, AnEscapedModelStillTurnsAndScalesUnderTheFingers) {
    ShowRig rig;
    Escape(rig, "page-2");
    const Front page = kFronts[0];
    const float heightBefore = ScreenBounds(rig, "page-2").w - ScreenBounds(rig, "page-2").y;
    const glm::vec3 frontBefore = FrontOf(rig, page);
    // One finger across the screen: the model swings round the screen's upright.
    rig.app.Run("touch down 1 400 200");
    for (int x = 420; x <= 640; x += 20) {
        rig.app.Run("touch move 1 " + std::to_string(x) + " 200");
        rig.app.Run("frames 1");
    }
    rig.app.Run("touch up 1 640 200");
    rig.app.Run("wait 1.5");
    const glm::vec3 frontAfter = FrontOf(rig, page);
    EXPECT_GT(std::abs(frontAfter.x - frontBefore.x), 0.3f);
    EXPECT_NEAR(frontAfter.y, frontBefore.y, 0.1f);
    rig.app.Run("touch down 1 600 360");
    rig.app.Run("touch down 2 680 360");
    for (int d = 10; d <= 100; d += 10) {
        rig.app.Run("touch move 1 " + std::to_string(600 - d) + " 360");
        rig.app.Run("touch move 2 " + std::to_string(680 + d) + " 360");
        rig.app.Run("frames 1");
    }
    rig.app.Run("touch up 1 500 360");
    rig.app.Run("touch up 2 780 360");
    rig.app.Run("wait 1.5");
    // Two fingers apart: larger on the screen.
    const glm::vec4 after = ScreenBounds(rig, "page-2");
    EXPECT_GT(after.w - after.y, heightBefore * 1.2f);
}

TEST(ModelsInView, TheFlipButtonLeavesEveryShownModelFacingTheCamera) {
    for (const Front& f : kFronts) {
        if (std::string(f.id) == "cake") continue;  // the cake is only ever shown escaped
        SCOPED_TRACE(f.id);
        ShowRig rig;
        if (std::string(f.id) == "box")
            rig.Place(f.id, "yaw 30 pitch -20");
        else
            rig.Capture(f.id, "yaw 30 pitch -20");
        ASSERT_TRUE(rig.StepUntil([&] { return rig.StateOf(f.id) == States::Show; }, 2));
        rig.app.Run(std::string("tap ") + kFlipButton);
        rig.app.Run("frames 2");
        ASSERT_TRUE(ShowUiPresenter::RotateToCamera());
        const glm::vec3 towardsCamera = -ArCamera(rig.app).GetTransform().Forward();
        EXPECT_GT(glm::dot(FrontOf(rig, f), towardsCamera), 0.99f);
    }
}

TEST(ModelsInView, TheFlipButtonsLabelHidesWithTheButton) {
    ShowRig rig;
    auto& label = Find(rig.app, std::string(kFlipButton) + "/Label");
    EXPECT_FALSE(rig.FlipShown());
    EXPECT_FALSE(label.ActiveInHierarchy());
    rig.Capture("page-2");
    EXPECT_TRUE(rig.FlipShown());
    EXPECT_TRUE(label.ActiveInHierarchy());
    rig.Remove("page-2");
    EXPECT_FALSE(rig.FlipShown());
    EXPECT_FALSE(label.ActiveInHierarchy());
}

// The outline's blue.
bool OutlineBlue(glm::vec3 c) {
    return c.b > 0.7f && c.r < 0.4f && c.g < 0.7f;
}

TEST(ModelsInView, TheCaptureOutlineLiesOutsideThePrintedPicture) {
    ShowRig rig;
    rig.app.Run("wait 1");  // the tip gone
    // Far enough that the whole page and its outline are in view.
    rig.Place("page-2", "distance 0.6");
    ASSERT_EQ(rig.StateOf("page-2"), States::Capture);
    auto& camera = ArCamera(rig.app);
    const auto& target = *rig.Holder("page-2").GetTransform().Parent();
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const glm::vec3 corner : {glm::vec3(-0.12f, 0, -0.12f), glm::vec3(0.12f, 0, -0.12f),
                                   glm::vec3(0.12f, 0, 0.12f), glm::vec3(-0.12f, 0, 0.12f)}) {
        const glm::vec3 s = camera.WorldToScreenPoint(target.TransformPoint(corner));
        lo = glm::min(lo, glm::vec2(s));
        hi = glm::max(hi, glm::vec2(s));
    }
    // The capture's first frame: the camera's picture with the outline over it (the capture
    // plane's own camera, before it has its texture, draws below the AR camera).
    const scene_test::ScreenShot screen(rig.app);
    auto blueAt = [&](int x, int y) {
        const auto c = screen.At(x, y);
        return c && OutlineBlue(*c);
    };
    const glm::ivec2 mid((lo + hi) * 0.5f);
    // Along the middle row and the middle column: nothing of the outline on the print's
    // edge strip, the outline's frame just outside it.
    struct Edge {
        glm::ivec2 at;      // the print's edge
        glm::ivec2 inward;  // one pixel towards the print's middle
    };
    const std::vector<Edge> edges{{{static_cast<int>(lo.x), mid.y}, {1, 0}},
                                  {{static_cast<int>(hi.x), mid.y}, {-1, 0}},
                                  {{mid.x, static_cast<int>(lo.y)}, {0, 1}},
                                  {{mid.x, static_cast<int>(hi.y)}, {0, -1}}};
    for (const Edge& e : edges) {
        SCOPED_TRACE(testing::Message() << "edge at " << e.at.x << ", " << e.at.y);
        int inside = 0, outside = 0;
        for (int d = 2; d <= 40; ++d) inside += blueAt(e.at.x + e.inward.x * d, e.at.y + e.inward.y * d);
        for (int d = 1; d <= 30; ++d) outside += blueAt(e.at.x - e.inward.x * d, e.at.y - e.inward.y * d);
        EXPECT_EQ(inside, 0);
        EXPECT_GE(outside, 3);
    }
}

}  // namespace
