#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "engine/Sprite.h"
#include "render/UiArtwork.h"
#include "ui/CanvasGroup.h"
#include "ui/PopupDatabase.h"
#include "ui/RectMask2D.h"

using render_test::Color32Of;
using render_test::MakeTexture;
using render_test::RenderTestScene;
using render_test::Rgb;

TEST(UiPass, DrawsInTheReverseOfTheHitTestsOrder) {
    RenderTestScene s;
    auto& e = s.E();
    const glm::vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
    // Scene canvas (order 0): a panel with a child, a later sibling over both, a hidden cover.
    auto& panel = RenderTestScene::AddImage(*s.canvas, "Panel", {0, 0, 20, 20}, red);
    RenderTestScene::AddImage(panel.GameObject(), "Child", {0, 0, 10, 10}, green);
    RenderTestScene::AddImage(*s.canvas, "Later", {5, 5, 10, 10}, blue);
    RenderTestScene::AddImage(*s.canvas, "Cover", {0, 0, 64, 48}, white).GameObject().SetActive(false);
    // A disabled image draws nothing either.
    RenderTestScene::AddImage(*s.canvas, "Off", {30, 30, 4, 4}, white).SetEnabled(false);
    // A canvas of a higher order made earlier in the hierarchy, and one of a lower order.
    auto& top = e.CreateObject("Top");
    top.AddComponent<ui::Canvas>(5).FitToScreen();
    top.SetSiblingIndex(0);
    RenderTestScene::AddImage(top, "Badge", {40, 0, 10, 10}, green);
    auto& bottom = e.CreateObject("Bottom");
    bottom.AddComponent<ui::Canvas>(-1).FitToScreen();
    RenderTestScene::AddImage(bottom, "Under", {40, 0, 20, 20}, blue);
    // The popups' root comes last, whatever the orders of the other canvases.
    auto& high = e.CreateObject("High");
    high.AddComponent<ui::Canvas>(500).FitToScreen();
    RenderTestScene::AddImage(high, "HighImage", {50, 30, 10, 10}, red);
    RenderTestScene::AddImage(ui::PopupDatabase::Instance().PopupsRoot(), "PopupImage", {55, 35, 9, 9},
                              green);

    const auto& picture = s.Draw();
    struct Case {
        int x, y;
        engine::Color32 expected;
        std::string why;
    };
    const std::vector<Case> cases = {
        {1, 1, Rgb(0, 255, 0), "child over its parent"},
        {7, 7, Rgb(0, 0, 255), "later sibling over the earlier one and its child"},
        {17, 17, Rgb(255, 0, 0), "parent where nothing covers it"},
        {31, 31, Rgb(0, 0, 0), "disabled image"},
        {41, 1, Rgb(0, 255, 0), "higher canvas over the lower one"},
        {55, 15, Rgb(0, 0, 255), "lower canvas where nothing covers it"},
        {51, 31, Rgb(255, 0, 0), "high canvas"},
        {56, 36, Rgb(0, 255, 0), "popups over every canvas"},
    };
    for (const auto& c : cases) EXPECT_EQ(picture.Pixel(c.x, c.y), c.expected) << c.why;
}

TEST(UiPass, BlendsByColourAndCanvasGroupAlpha) {
    RenderTestScene s;
    s.Screen().SetClearColor({0, 0, 0, 1});
    auto& group = s.canvas->CreateChild("Group");
    auto& canvasGroup = group.AddComponent<ui::CanvasGroup>();
    canvasGroup.SetAlpha(0.5f);
    RenderTestScene::AddImage(group, "Half", {0, 0, 8, 8}, {1, 1, 1, 1});
    RenderTestScene::AddImage(group, "Quarter", {10, 0, 8, 8}, {1, 1, 1, 0.5f});
    RenderTestScene::AddImage(*s.canvas, "Own", {20, 0, 8, 8}, {1, 1, 1, 0.25f});

    const auto& picture = s.Draw();
    EXPECT_EQ(picture.Pixel(1, 1), Rgb(128, 128, 128));
    EXPECT_EQ(picture.Pixel(11, 1), Rgb(64, 64, 64));
    EXPECT_EQ(picture.Pixel(21, 1), Rgb(64, 64, 64));
    // A group of alpha 0 hides its subtree; a disabled group counts for nothing.
    canvasGroup.SetAlpha(0);
    EXPECT_EQ(s.Draw().Pixel(1, 1), Rgb(0, 0, 0));
    canvasGroup.SetEnabled(false);
    EXPECT_EQ(s.Draw().Pixel(1, 1), Rgb(255, 255, 255));
}

TEST(UiPass, ShowsTheSpriteStretchedTintedAndFilled) {
    RenderTestScene s;
    // A 4 x 2 texture; the sprite is its right half (2 x 2): red, green at the bottom, blue and
    // transparent at the top.
    auto texture = MakeTexture(4, 2, engine::TextureFormat::RGBA32, [](int x, int y) {
        if (x < 2) return engine::Color32{255, 255, 255, 255};
        if (y == 0) return x == 2 ? engine::Color32{255, 0, 0, 255} : engine::Color32{0, 255, 0, 255};
        return x == 2 ? engine::Color32{0, 0, 255, 255} : engine::Color32{0, 0, 0, 0};
    });
    auto sprite = engine::Sprite::Create(texture, {2, 0, 2, 2});
    auto& image = RenderTestScene::AddImage(*s.canvas, "Sprite", {0, 0, 8, 8}, {1, 1, 1, 1});
    image.SetSprite(sprite);
    s.Screen().SetClearColor({1, 1, 0, 1});

    struct Case {
        int x, y;
        engine::Color32 expected;
    };
    // Scaled four times, each texel's own colour shows where the texels around a pixel are all
    // that texel (the outer two pixels of each side); between them the texels blend.
    const std::vector<Case> stretched = {
        {0, 0, Rgb(255, 0, 0)},  {1, 1, Rgb(255, 0, 0)},  {6, 0, Rgb(0, 255, 0)},   {7, 1, Rgb(0, 255, 0)},
        {0, 6, Rgb(0, 0, 255)},  {1, 7, Rgb(0, 0, 255)},  {6, 6, Rgb(255, 255, 0)}, {7, 7, Rgb(255, 255, 0)},
        {3, 0, Rgb(159, 96, 0)}, {4, 0, Rgb(96, 159, 0)},
    };
    const auto& picture = s.Draw();
    for (const auto& c : stretched) EXPECT_EQ(picture.Pixel(c.x, c.y), c.expected) << c.x << "," << c.y;

    // The colour tints the sprite; a fill amount shows that fraction from the left.
    image.SetColor({0.5f, 1, 1, 1});
    image.SetFillAmount(0.5f);
    const auto& filled = s.Draw();
    EXPECT_EQ(filled.Pixel(0, 0), Rgb(128, 0, 0));
    EXPECT_EQ(filled.Pixel(1, 1), Rgb(128, 0, 0));
    EXPECT_EQ(filled.Pixel(4, 0), Rgb(255, 255, 0));

    // Naming another sprite lets the pixels go: without artwork of that name the image shows the
    // name's own colour, tinted, inside its outline.
    image.SetFillAmount(1);
    image.SetSpriteName("other");
    EXPECT_EQ(image.Sprite(), nullptr);
    const glm::vec4 tint{0.5f, 1, 1, 1};
    EXPECT_EQ(s.Draw().Pixel(4, 4), Color32Of(render::UiArtwork::StandInColor("other") * tint));
    EXPECT_EQ(s.Draw().Pixel(0, 4), Color32Of(render::UiArtwork::StandInOutline("other") * tint));
}

TEST(UiPass, ImageSpriteAndNameStayConsistent) {
    RenderTestScene s;
    auto texture = MakeTexture(2, 2, engine::TextureFormat::RGB24, [](int, int) { return Rgb(1, 2, 3); });
    auto sprite = engine::Sprite::Create(texture, {0, 0, 2, 2});
    sprite->SetName("star");
    auto& image = RenderTestScene::AddImage(*s.canvas, "Image", {0, 0, 2, 2}, {1, 1, 1, 1});
    image.SetSprite(sprite);
    EXPECT_EQ(image.SpriteName(), "star");
    image.SetSpriteName("star");  // the same name keeps the pixels
    EXPECT_EQ(image.Sprite(), sprite);
    EXPECT_NE(image.DebugState().find("sprite=\"star\""), std::string::npos);
    image.SetSprite(nullptr);
    EXPECT_EQ(image.SpriteName(), "");
    // A destroyed sprite counts as none: the image shows what its name stands for (here no
    // artwork: the name's outline, all of a 2 x 2 image).
    image.SetSprite(sprite);
    EXPECT_EQ(s.Draw().Pixel(0, 0), Rgb(1, 2, 3));
    engine::DestroyAsset(sprite);
    EXPECT_EQ(s.Draw().Pixel(0, 0), Color32Of(render::UiArtwork::StandInOutline("star")));
}

TEST(UiPass, MasksClipWhatIsUnderThemWithoutMovingIt) {
    RenderTestScene s;
    s.Screen().SetClearColor({0, 0, 0, 1});
    // A window (10..30 x 10..30) onto a strip of two 16 x 16 pages: red, then a sprite (drawn at
    // its own size) whose left half is green and right half blue; the strip is slid 8 pixels to
    // the left.
    auto& window = RenderTestScene::AddRect(*s.canvas, "Window", {10, 10, 20, 20});
    auto& mask = window.AddComponent<ui::RectMask2D>();
    auto& strip = RenderTestScene::AddRect(window, "Strip", {-8, 0, 32, 16});
    RenderTestScene::AddImage(strip, "Page1", {0, 0, 16, 16}, {1, 0, 0, 1});
    auto texture = MakeTexture(16, 16, engine::TextureFormat::RGBA32, [](int x, int) {
        return x < 8 ? engine::Color32{0, 255, 0, 255} : engine::Color32{0, 0, 255, 255};
    });
    RenderTestScene::AddImage(strip, "Page2", {16, 0, 16, 16}, {1, 1, 1, 1})
        .SetSprite(engine::Sprite::Create(texture, {0, 0, 16, 16}));
    // A nested mask clips to the overlap: a tall bar across the window's top edge.
    auto& bar = RenderTestScene::AddRect(*s.canvas, "Bar", {40, 0, 10, 48});
    bar.AddComponent<ui::RectMask2D>();
    auto& inBar = RenderTestScene::AddRect(bar, "InBar", {0, 20, 10, 28});
    inBar.AddComponent<ui::RectMask2D>();
    RenderTestScene::AddImage(inBar, "Tall", {-40, -20, 60, 60}, {1, 1, 1, 1});

    struct Case {
        int x, y;
        engine::Color32 expected;
        std::string why;
    };
    const std::vector<Case> cases{
        {9, 12, Rgb(0, 0, 0), "page 1 left of the window"},
        {10, 12, Rgb(255, 0, 0), "page 1 inside"},
        {17, 12, Rgb(255, 0, 0), "page 1's right edge"},
        {18, 12, Rgb(0, 255, 0), "page 2's green half, where it stands unclipped"},
        {26, 12, Rgb(0, 0, 255), "page 2's blue half"},
        {29, 12, Rgb(0, 0, 255), "the window's last column"},
        {30, 12, Rgb(0, 0, 0), "page 2 right of the window"},
        {20, 9, Rgb(0, 0, 0), "below the strip"},
        {45, 19, Rgb(0, 0, 0), "below the inner mask"},
        {45, 20, Rgb(255, 255, 255), "inside both masks"},
        {39, 30, Rgb(0, 0, 0), "left of the outer mask"},
        {50, 30, Rgb(0, 0, 0), "right of both masks"},
    };
    const auto& picture = s.Draw();
    for (const auto& c : cases) EXPECT_EQ(picture.Pixel(c.x, c.y), c.expected) << c.why;

    // A disabled mask clips nothing.
    mask.SetEnabled(false);
    EXPECT_EQ(s.Draw().Pixel(5, 12), Rgb(255, 0, 0));
}
