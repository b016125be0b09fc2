#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/RenderTexture.h"
#include "ui/RawImage.h"

using ui_test::UiTestScene;

// A raw image is a raycast target over its whole rectangle, as an image is: it keeps a tap from
// what lies below it unless its raycast target is off.
TEST(RawImage, TakesTheTapsOverItsRectangleUnlessItsRaycastTargetIsOff) {
    for (const bool raycastTarget : {true, false}) {
        SCOPED_TRACE(raycastTarget ? "raycast target" : "no raycast target");
        UiTestScene s;
        auto& button = UiTestScene::AddButton(*s.canvas, "Below", {100, 100, 200, 80});
        auto& raw = UiTestScene::AddRect(*s.canvas, "Film", {100, 100, 100, 80})
                        .AddComponent<ui::RawImage>(engine::RenderTexture::Create(10, 8));
        raw.SetRaycastTarget(raycastTarget);
        int clicks = 0;
        auto sub = button.OnButtonClick().Subscribe([&clicks](rx::Unit) { ++clicks; });
        s.PointerTap({150, 120});
        EXPECT_EQ(clicks, raycastTarget ? 0 : 1) << "over the raw image";
        s.PointerTap({250, 120});
        EXPECT_EQ(clicks, raycastTarget ? 1 : 2) << "beside it";
        sub.Dispose();
    }
}
