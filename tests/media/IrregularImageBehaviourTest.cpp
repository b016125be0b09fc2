#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "WidgetTestScene.h"
#include "engine/Sprite.h"
#include "media/common/IrregularImageBehaviour.h"
#include "ui/Raycaster.h"

using vexo::common::IrregularImageBehaviour;
using widget_test::WidgetTestScene;

TEST(IrregularImageBehaviour, TapsOnNearlyTransparentPixelsPassThrough) {
    WidgetTestScene s;
    // Behind: a button covering the screen. In front: a 100 x 100 button whose 4 x 1 sprite has
    // the alphas 255, 26 (just above 0.1), 25 (just below) and 0, a column each.
    auto& back = s.AddButton("Back", {0, 0, 1280, 720});
    auto& shape = s.AddButton("Shape", {0, 0, 100, 100});
    const std::uint8_t alphas[4] = {255, 26, 25, 0};
    auto texture = image_test::MakeTexture(4, 1, engine::TextureFormat::RGBA32, [&](int x, int) {
        return engine::Color32{200, 100, 50, alphas[x]};
    });
    auto& image = *shape.GameObject().GetComponent<ui::Image>();
    image.SetSprite(engine::Sprite::Create(texture, {0, 0, 4, 1}));
    shape.GameObject().AddComponent<IrregularImageBehaviour>();

    // Until the component starts, every pixel of the rectangle hits.
    EXPECT_EQ(ui::Raycaster::Raycast(s.E(), {90, 50}), &shape.GameObject());
    s.t.Step();
    EXPECT_FLOAT_EQ(image.AlphaHitTestMinimumThreshold(), 0.1f);

    struct Case {
        glm::vec2 point;
        const ui::Button* hit;
    };
    const std::vector<Case> cases = {
        {{10, 50}, &shape},  // opaque
        {{30, 10}, &shape},  // alpha 26 / 255, above the threshold
        {{60, 90}, &back},   // alpha 25 / 255, below it
        {{90, 50}, &back},   // transparent
        {{150, 50}, &back},  // outside the image
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::Raycaster::Raycast(s.E(), c.point), &c.hit->GameObject())
            << c.point.x << "," << c.point.y;

    // Through the pointer: a tap on the transparent part clicks the button behind.
    std::vector<std::string> clicks;
    shape.OnClick().Subscribe([&](rx::Unit) { clicks.push_back("Shape"); });
    back.OnClick().Subscribe([&](rx::Unit) { clicks.push_back("Back"); });
    s.PointerTap({90, 50});
    s.PointerTap({10, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back", "Shape"}));
}
