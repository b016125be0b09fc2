#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaptureRig.h"

using capture_test::CaptureRig;

namespace {

// A child's colouring of a page: the line art kept, the paper coloured in smooth bands.
std::shared_ptr<engine::Texture2D> Painted(const engine::Texture2D& page) {
    auto painted =
        engine::Texture2D::Create(page.Width(), page.Height(), engine::TextureFormat::RGB24, false);
    std::vector<glm::vec4> pixels = page.GetPixels();
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x) {
            const float fx = static_cast<float>(x) / static_cast<float>(page.Width());
            const float fy = static_cast<float>(y) / static_cast<float>(page.Height());
            const glm::vec4 crayon{0.95f - 0.5f * fx, 0.4f + 0.5f * fy, 0.3f + 0.6f * fx * fy, 1};
            auto& p = pixels[static_cast<std::size_t>(y * page.Width() + x)];
            p = glm::vec4(glm::vec3(p) * glm::vec3(crayon), 1);
        }
    painted->SetPixels(pixels);
    painted->Apply();
    return painted;
}

}  // namespace

TEST(RegionCaptureQuality, GivesBackWhatIsPrintedFaceOnAndTurned) {
    auto page = capture_test::BookPicture("page-2");
    ASSERT_TRUE(page);
    auto painted = Painted(*page);
    struct Case {
        std::string what;
        std::shared_ptr<engine::Texture2D> picture;
        float distance;
        float yaw;
        double bar;
    };
    // Turned, the page's near edge comes closer: at 0.35 m its corners there leave the picture
    // (about 39 degrees high), so it is held a little farther off.
    const std::vector<Case> cases = {
        {"printed, face-on", page, 0.35f, 0, 30},
        {"printed, turned by 30 degrees", page, 0.45f, 30, 25},
        {"painted, face-on", painted, 0.35f, 0, 30},
        {"painted, turned by 30 degrees", painted, 0.45f, 30, 25},
    };
    for (const auto& c : cases) {
        CaptureRig rig;
        rig.ShowPicture(c.picture);
        rig.Place(c.distance, c.yaw);
        rig.MakePlane();
        rig.t.Step();
        const auto captured = rig.Capture();
        ASSERT_TRUE(captured) << c.what;
        const auto expected = capture_test::Resampled(*c.picture, captured->Width(), captured->Height());
        const double psnr = capture_test::Psnr(*captured, *expected);
        EXPECT_GE(psnr, c.bar) << c.what;
        RecordProperty(c.what, std::to_string(psnr));
    }
}
