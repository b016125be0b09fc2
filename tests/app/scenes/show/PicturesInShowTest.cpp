#include <gtest/gtest.h>

#include <string>

#include "ShowSceneSupport.h"
#include "engine/Texture2D.h"
#include "scenes/show/model/GreetingCardModel.h"

using show_test::ShowRig;
using States = show_test::States;

namespace {

constexpr const char* kCamera = "Show/Canvas/ShowView/HudView/CameraButton";
constexpr const char* kTake = "Show/Canvas/TakePictureView";
constexpr const char* kPreview = "Show/Canvas/PicturePreviewView";

}  // namespace

// In the show scene itself: each answer of the preview leads back where it should, and twenty
// pictures declined or saved in a row leave no texture more alive than after the first capture.
TEST(PicturesInShow, TwentyPicturesDeclinedOrSavedLeaveNoPictureAlive) {
    ShowRig s;
    s.Capture("page-2");
    s.app.Run("wait 0.5");
    const int before = engine::Texture2D::LiveCount();
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const bool save = i % 2 == 1;
        s.app.Run(std::string("tap ") + kCamera);
        s.app.Run("wait 1");
        ASSERT_TRUE(s.View(kTake).IsVisible());
        EXPECT_FALSE(s.Tracking()) << "tracking stops while the model is off its target";
        s.app.Run(std::string("tap ") + kTake + "/YesButton");
        s.app.Run("wait 1");
        ASSERT_TRUE(s.View(kPreview).IsVisible());
        s.app.Run(std::string("tap ") + kPreview + (save ? "/YesButton" : "/NoButton"));
        s.app.Run("wait 1");
        if (!save) {
            EXPECT_TRUE(s.View(kTake).IsVisible()) << "back to the step that asked";
            s.app.Run(std::string("tap ") + kTake + "/NoButton");
            s.app.Run("wait 1");
        }
        EXPECT_TRUE(s.View(show_test::kHud).IsVisible());
        EXPECT_TRUE(s.Tracking());
        ASSERT_TRUE(s.StepUntil([&] { return s.StateOf("page-2") == States::Show; }, 8));
        s.app.Run("wait 2");
    }
    EXPECT_EQ(engine::Texture2D::LiveCount(), before);
}
