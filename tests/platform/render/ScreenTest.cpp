/*
 * Checks when the screen is drawn, in what order its passes run, and how the picture is read back
 * as pixels, a texture or a PNG. A test either draws at once through RenderTestScene or asks for a
 * drawing and steps the engine to see where in the frame it happens. A frame draws nothing unless
 * it was asked to, which is why some tests count draws as well as compare pixels. Rows of the
 * framebuffer and of textures run from the bottom up, while those of the PNG run from the top
 * down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "base/Files.h"
#include "codec/Png.h"
#include "render/Framebuffer.h"
#include "render/RenderPass.h"
#include "render/ScreenshotFile.h"
#include "support/TempDir.h"

using render_test::RenderTestScene;
using render_test::Rgb;

namespace {

// Fills the whole picture with one colour, or notes that it ran.
class FlatPass : public render::RenderPass {
public:
    explicit FlatPass(glm::vec4 color) : _color(color) {}
    // Clearing overwrites whatever earlier passes drew, so a pixel's colour tells which pass came
    // last.
    void Draw(engine::Engine&, render::Framebuffer& target) override { target.Clear(_color); }

private:
    glm::vec4 _color;
};

}  // namespace

TEST(Screen, HoldsTheClearColourAndAnImageAtItsRectangle) {
    RenderTestScene s;
    s.Screen().SetClearColor({0, 0, 1, 1});
    RenderTestScene::AddImage(*s.canvas, "Red", {10, 20, 30, 8}, {1, 0, 0, 1});
    const render::Framebuffer& picture = s.Draw();
    ASSERT_EQ(picture.Width(), RenderTestScene::Width);
    ASSERT_EQ(picture.Height(), RenderTestScene::Height);

    struct Case {
        int x, y;
        engine::Color32 expected;
    };
    const engine::Color32 red = Rgb(255, 0, 0), blue = Rgb(0, 0, 255);
    // The rectangle's far edges are exclusive: 10 + 30 = 40 and 20 + 8 = 28, so (39, 27) is the
    // last pixel covered.
    const std::vector<Case> cases = {
        {10, 20, red},   // bottom-left pixel of the rectangle
        {39, 27, red},   // top-right pixel
        {25, 24, red},   // inside
        {9, 20, blue},   // left of it
        {40, 20, blue},  // right of it
        {10, 19, blue},  // below
        {10, 28, blue},  // above
        {0, 0, blue},    // the screen's corners
        {63, 47, blue},
    };
    for (const auto& c : cases) EXPECT_EQ(picture.Pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(Screen, DrawsOnlyWhenAFrameAsksForIt) {
    RenderTestScene s;
    auto& screen = s.Screen();
    s.t.Step(5);
    EXPECT_EQ(screen.DrawCount(), 0);

    // Asked for during a frame: drawn in its render phase, before its end-of-frame work, with
    // what the update phase changed and without what the end of the frame changes.
    auto& image = RenderTestScene::AddImage(*s.canvas, "Box", {0, 0, 8, 8}, {1, 1, 1, 1});
    image.GameObject().SetActive(false);
    // Stays at -1 if the callback never runs, which keeps that apart from a frame without a draw.
    int drawsAtEndOfFrame = -1;
    engine::Color32 seen;
    s.E().Post(engine::Phase::Update, [&] {
        // The request only marks the frame for drawing. The image is activated after it, still in
        // the update phase, and must be in the picture.
        screen.RequestDraw();
        image.GameObject().SetActive(true);
    });
    s.E().Post(engine::Phase::EndOfFrame, [&] {
        drawsAtEndOfFrame = screen.DrawCount();
        // Turned red after the draw: the read below must still give white, and would not if
        // reading drew the screen again.
        image.SetColor({1, 0, 0, 1});
        auto texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, false);
        screen.ReadPixels(*texture, {2, 2, 1, 1}, 0, 0);
        seen = texture->GetPixels32()[0];
    });
    s.t.Step();
    EXPECT_EQ(drawsAtEndOfFrame, 1);
    EXPECT_EQ(seen, Rgb(255, 255, 255));
    EXPECT_FALSE(screen.DrawRequested());
    // One draw uses up the request, so three more frames leave the count at 1.
    s.t.Step(3);
    EXPECT_EQ(screen.DrawCount(), 1);
}

TEST(Screen, ReadScreenHandsTheFrameAsAnRgbTexture) {
    RenderTestScene s;
    RenderTestScene::AddImage(*s.canvas, "Green", {0, 0, 4, 4}, {0, 1, 0, 1});
    std::vector<std::shared_ptr<engine::Texture2D>> got;
    s.Screen().ReadScreen([&](std::shared_ptr<engine::Texture2D> t) { got.push_back(std::move(t)); });
    // More frames than needed, to show that the callback is called once and not in every frame.
    s.t.Step(3);
    ASSERT_EQ(got.size(), 1u);
    const auto& texture = *got[0];
    EXPECT_EQ(texture.Width(), RenderTestScene::Width);
    EXPECT_EQ(texture.Height(), RenderTestScene::Height);
    EXPECT_EQ(texture.Format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(texture.MipmapCount(), 1);
    EXPECT_GE(texture.ApplyCount(), 1);
    EXPECT_EQ(texture.GetPixels32()[0], Rgb(0, 255, 0));
    // Index 5 is x = 5 in the bottom row, just past the 4 x 4 image.
    EXPECT_EQ(texture.GetPixels32()[5], Rgb(0, 0, 0));
    EXPECT_EQ(s.Screen().DrawCount(), 1);
}

TEST(Screen, ReadPixelsClipsToBothPictures) {
    RenderTestScene s;
    RenderTestScene::AddImage(*s.canvas, "Corner", {60, 44, 4, 4}, {1, 0, 0, 1});
    struct Case {
        std::string name;
        engine::Rect source;
        int destX, destY;
        // The target pixels that receive the red corner; the rest keep their grey.
        int redX0, redY0, redX1, redY1;
    };
    // The copy shrinks to what both pictures hold. A source at (62, 46) has 2 x 2 pixels left on
    // the 64 x 48 screen; a destination of (2, 3) leaves columns 2 and 3 of row 3; one of (-3, -3)
    // drops three columns and rows, so a single pixel lands at (0, 0).
    const std::vector<Case> cases = {
        {"source inside", {60, 44, 4, 4}, 0, 0, 0, 0, 3, 3},
        {"source past the top right", {62, 46, 4, 4}, 0, 0, 0, 0, 1, 1},
        {"destination past the target", {60, 44, 4, 4}, 2, 3, 2, 3, 3, 3},
        {"negative destination", {60, 44, 4, 4}, -3, -3, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto target = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
        // This grey also differs from the screen's opaque black, so a pixel wrongly copied from
        // the background would be noticed.
        target->SetPixels32(std::vector<engine::Color32>(16, engine::Color32{9, 9, 9, 9}));
        s.Screen().ReadPixels(*target, c.source, c.destX, c.destY);
        const auto pixels = target->GetPixels32();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool red = x >= c.redX0 && x <= c.redX1 && y >= c.redY0 && y <= c.redY1;
                const engine::Color32 expected = red ? Rgb(255, 0, 0) : engine::Color32{9, 9, 9, 9};
                EXPECT_EQ(pixels[static_cast<std::size_t>(y * 4 + x)], expected)
                    << c.name << " at " << x << "," << y;
            }
    }
}

TEST(Screen, PassesDrawInOrderAroundTheUi) {
    RenderTestScene s;
    RenderTestScene::AddImage(*s.canvas, "Ui", {0, 0, 2, 2}, {1, 0, 0, 1});
    auto& screen = s.Screen();
    // A pass below the UI (a camera) covers the clear colour; the UI stays on top of it.
    screen.AddPass(render::RenderPass::CameraOrder, std::make_shared<FlatPass>(glm::vec4{0, 1, 0, 1}));
    EXPECT_EQ(s.Draw().Pixel(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(s.Draw().Pixel(10, 10), Rgb(0, 255, 0));
    // One above it covers everything, until it is removed.
    const auto over =
        screen.AddPass(render::RenderPass::UiOrder + 1, std::make_shared<FlatPass>(glm::vec4{1, 1, 1, 1}));
    EXPECT_EQ(s.Draw().Pixel(0, 0), Rgb(255, 255, 255));
    // AddPass returns the value that identifies the pass for removal. The green pass below stays
    // in place.
    screen.RemovePass(over);
    EXPECT_EQ(s.Draw().Pixel(0, 0), Rgb(255, 0, 0));
}

TEST(Screen, FollowsTheScreenSize) {
    RenderTestScene s;
    // Nothing else is told of the new size: the next draw has to adapt the framebuffer.
    s.E().GetScreen().SetSize(20, 10);
    const auto& picture = s.Draw();
    EXPECT_EQ(picture.Width(), 20);
    EXPECT_EQ(picture.Height(), 10);
}

TEST(Screen, ScreenshotFileIsAPngOfTheScreen) {
    RenderTestScene s;
    RenderTestScene::AddImage(*s.canvas, "Top", {0, 40, 64, 8}, {1, 0, 0, 1});
    testing_support::TempDir dir;
    // The test does not create the "shots" folder, so the writer has to.
    const auto file = dir.Path() / "shots" / "screen.png";
    ASSERT_TRUE(render::WriteScreenshotPng(s.E(), file));
    const auto bytes = base::Files::ReadAllBytes(file);
    ASSERT_TRUE(bytes);
    const auto image = codec::DecodePng(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, RenderTestScene::Width);
    EXPECT_EQ(image->height, RenderTestScene::Height);
    EXPECT_EQ(image->format, codec::PixelFormat::RGB24);
    // PNG rows are top-down: the first row is the top of the screen, where the red band is.
    EXPECT_EQ(image->pixels[0], 255);
    EXPECT_EQ(image->pixels[1], 0);
    // The first byte of the last row, at 47 * 64 * 3 = 9024 with three bytes a pixel.
    const std::size_t bottom =
        static_cast<std::size_t>(RenderTestScene::Height - 1) * RenderTestScene::Width * 3;
    EXPECT_EQ(image->pixels[bottom], 0);

    // A file that cannot be written is reported.
    EXPECT_FALSE(render::WriteScreenshotPng(s.E(), dir.Path() / "shots" / "screen.png" / "x.png"));
}
