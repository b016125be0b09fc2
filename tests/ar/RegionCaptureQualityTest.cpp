#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaptureRig.h"

using capture_test::CaptureRig;

TEST(RegionCaptureQuality, GivesBackWhatIsPrintedFaceOnAndTurned) {
    auto page = capture_test::BookPicture("page-2");
    ASSERT_TRUE(page);
    auto painted = capture_test::Coloured(*page);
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
