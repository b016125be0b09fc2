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

// A card stands upright (0.085 by 0.12 m): the capture turns with it and holds the whole card,
// 1024 pixels along its height, as sharp as a page.
TEST(RegionCaptureQuality, GivesBackAPortraitCardWholeAndTurned) {
    auto card = capture_test::BookPicture("card-1");
    ASSERT_TRUE(card);
    CaptureRig rig(1280, 720, {0.085f, 0.12f});
    rig.ShowPicture(card);
    rig.Place(0.35f, 0);
    rig.MakePlane();
    rig.t.Step();
    const auto captured = rig.Capture();
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->Width(), 1024);
    EXPECT_EQ(captured->Height(), 725);
    const auto expected = capture_test::ResampledTurned(*card, captured->Width(), captured->Height());
    const double psnr = capture_test::Psnr(*captured, *expected);
    EXPECT_GE(psnr, 30);
    RecordProperty("card, face-on", std::to_string(psnr));
}
