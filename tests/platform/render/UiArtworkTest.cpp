#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "base/Files.h"
#include "codec/Image.h"
#include "codec/Png.h"
#include "render/UiArtwork.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using render_test::Color32Of;
using render_test::RenderTestScene;
using render_test::Rgb;

namespace {

// An artwork folder holding `name`.png, `w` x `h`, whose pixel (x, y) from the top left is
// `pixel(x, y)`, and optionally a slices file.
class ArtworkFolder {
public:
    template <typename F>
    void Add(const std::string& name, int w, int h, F pixel) {
        codec::Image img{w, h, codec::PixelFormat::RGBA32, {}};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const engine::Color32 c = pixel(x, y);
                img.pixels.insert(img.pixels.end(), {c.r, c.g, c.b, c.a});
            }
        const auto png = codec::EncodePng(img);
        ASSERT_TRUE(png);
        ASSERT_TRUE(base::Files::WriteAllBytesAtomic(Path() / (name + ".png"), *png));
    }
    void Slices(const std::string& json) { std::ofstream(Path() / "slices.json") << json; }
    std::filesystem::path Path() const { return _dir.Path(); }

private:
    testing_support::TempDir _dir;
};

}  // namespace

TEST(UiArtwork, ANameWithArtworkDrawsItsPixelsReadOnce) {
    RenderTestScene s;
    s.Screen().SetClearColor({0, 0, 0, 1});
    ArtworkFolder folder;
    // 4 x 4: red on the top row, blue below.
    folder.Add("flag", 4, 4, [](int, int y) { return y == 0 ? Rgb(255, 0, 0) : Rgb(0, 0, 255); });
    render::UiArtwork::Of(s.E()).SetFolder(folder.Path());
    auto& image = RenderTestScene::AddImage(*s.canvas, "Flag", {2, 2, 4, 4}, {1, 1, 1, 1});
    image.SetSpriteName("flag");

    testing_support::LogCapture log;
    const auto& picture = s.Draw();
    EXPECT_EQ(picture.Pixel(2, 5), Rgb(255, 0, 0));  // the picture's top row, at its own size
    EXPECT_EQ(picture.Pixel(5, 2), Rgb(0, 0, 255));
    EXPECT_EQ(picture.Pixel(1, 1), Rgb(0, 0, 0));
    // The image keeps only its name: what the tree shows and the hit test stay as they were.
    EXPECT_EQ(image.Sprite(), nullptr);
    EXPECT_NE(image.DebugState().find("sprite=\"flag\""), std::string::npos);
    // Read once: later frames draw it without the file.
    std::filesystem::remove(folder.Path() / "flag.png");
    EXPECT_EQ(s.Draw().Pixel(2, 5), Rgb(255, 0, 0));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(UiArtwork, ANameWithoutArtworkDrawsItsOwnOutlinedColourAndWarnsOnce) {
    RenderTestScene s;
    s.Screen().SetClearColor({1, 1, 1, 1});
    ArtworkFolder folder;
    render::UiArtwork::Of(s.E()).SetFolder(folder.Path());
    testing_support::LogCapture log;
    auto& a = RenderTestScene::AddImage(*s.canvas, "A", {0, 0, 20, 20}, {1, 1, 1, 1});
    a.SetSpriteName("missing-button");
    RenderTestScene::AddImage(*s.canvas, "B", {30, 0, 20, 20}, {1, 1, 1, 1}).SetSpriteName("missing-button");
    RenderTestScene::AddImage(*s.canvas, "C", {30, 25, 20, 20}, {1, 1, 1, 1}).SetSpriteName("missing-panel");

    for (int frame = 0; frame < 3; ++frame) s.Draw();
    const auto& picture = s.Draw();
    const engine::Color32 fill = Color32Of(render::UiArtwork::StandInColor("missing-button"));
    const engine::Color32 outline = Color32Of(render::UiArtwork::StandInOutline("missing-button"));
    EXPECT_EQ(picture.Pixel(10, 10), fill);
    EXPECT_EQ(picture.Pixel(40, 10), fill);
    EXPECT_EQ(picture.Pixel(0, 10), outline);
    EXPECT_EQ(picture.Pixel(10, 19), outline);
    // Never white on white, and each name a colour of its own.
    EXPECT_NE(fill, Rgb(255, 255, 255));
    EXPECT_NE(picture.Pixel(40, 35), fill);
    EXPECT_NE(picture.Pixel(40, 35), Rgb(255, 255, 255));

    EXPECT_EQ(log.Count("Warning: The picture \"missing-button\" has no artwork"), 1);
    EXPECT_EQ(log.Count("Warning: The picture \"missing-panel\" has no artwork"), 1);
    EXPECT_EQ(log.Lines().size(), 2u);
    // A name is never a path: one that reaches out of the folder has no artwork.
    folder.Add("inside", 1, 1, [](int, int) { return Rgb(0, 255, 0); });
    a.SetSpriteName("../" + folder.Path().filename().string() + "/inside");
    EXPECT_EQ(s.Draw().Pixel(10, 10), Color32Of(render::UiArtwork::StandInColor(a.SpriteName())));
}

TEST(UiArtwork, ASlicedPictureKeepsItsCornersAndStretchesItsMiddle) {
    RenderTestScene s;
    s.Screen().SetClearColor({0, 0, 0, 1});
    ArtworkFolder folder;
    // 6 x 6: a 2-pixel green border around a red middle, one white corner texel at the top left.
    folder.Add("box", 6, 6, [](int x, int y) {
        if (x == 0 && y == 0) return Rgb(255, 255, 255);
        return x < 2 || y < 2 || x > 3 || y > 3 ? Rgb(0, 255, 0) : Rgb(255, 0, 0);
    });
    folder.Slices(R"({"box": 2})");
    render::UiArtwork::Of(s.E()).SetFolder(folder.Path());
    RenderTestScene::AddImage(*s.canvas, "Box", {0, 0, 40, 20}, {1, 1, 1, 1}).SetSpriteName("box");

    const auto& picture = s.Draw();
    EXPECT_EQ(picture.Pixel(0, 19), Rgb(255, 255, 255));  // the corner texel, unscaled
    EXPECT_EQ(picture.Pixel(1, 19), Rgb(0, 255, 0));
    EXPECT_EQ(picture.Pixel(1, 10), Rgb(0, 255, 0));  // the left edge stays two pixels wide
    EXPECT_EQ(picture.Pixel(38, 1), Rgb(0, 255, 0));
    EXPECT_EQ(picture.Pixel(20, 10), Rgb(255, 0, 0));  // the middle fills the rest
    EXPECT_EQ(picture.Pixel(3, 10), Rgb(255, 0, 0));
}

TEST(Rasterizer2D, AScaledPictureIsSmoothAndOneDrawnAtItsSizeIsExact) {
    RenderTestScene s;
    s.Screen().SetClearColor({0, 0, 0, 1});
    // Two texels side by side, black and white, drawn 32 pixels wide and at their own size.
    auto texture = render_test::MakeTexture(2, 1, engine::TextureFormat::RGB24, [](int x, int) {
        return x == 0 ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
    });
    RenderTestScene::AddImage(*s.canvas, "Wide", {0, 0, 32, 1}, {1, 1, 1, 1})
        .SetSprite(engine::Sprite::Create(texture, {0, 0, 2, 1}));
    RenderTestScene::AddImage(*s.canvas, "Same", {40, 0, 2, 1}, {1, 1, 1, 1})
        .SetSprite(engine::Sprite::Create(texture, {0, 0, 2, 1}));

    const auto& picture = s.Draw();
    std::vector<int> row;
    for (int x = 0; x < 32; ++x) row.push_back(picture.Pixel(x, 0).r);
    EXPECT_EQ(row.front(), 0);
    EXPECT_EQ(row.back(), 255);
    // From black to white in small steps, never back: no block of one colour across the middle.
    int distinct = 1;
    for (std::size_t i = 1; i < row.size(); ++i) {
        EXPECT_GE(row[i], row[i - 1]);
        EXPECT_LE(row[i] - row[i - 1], 20) << i;
        distinct += row[i] != row[i - 1] ? 1 : 0;
    }
    EXPECT_GE(distinct, 14);
    EXPECT_EQ(picture.Pixel(40, 0), Rgb(0, 0, 0));
    EXPECT_EQ(picture.Pixel(41, 0), Rgb(255, 255, 255));
}

TEST(Rasterizer2D, ATurnedPictureIsDrawnTurned) {
    RenderTestScene s;
    s.Screen().SetClearColor({0, 0, 0, 1});
    // Red on the left, blue on the right, 20 x 10 with its pivot at its bottom left.
    auto texture = render_test::MakeTexture(2, 1, engine::TextureFormat::RGB24, [](int x, int) {
        return x == 0 ? Rgb(255, 0, 0) : Rgb(0, 0, 255);
    });
    auto& image = RenderTestScene::AddImage(*s.canvas, "Hand", {30, 14, 20, 10}, {1, 1, 1, 1});
    image.SetSprite(engine::Sprite::Create(texture, {0, 0, 2, 1}));
    // A quarter turn counter-clockwise about the pivot: it stands on the pivot's left, red below.
    image.GetTransform().SetLocalEulerAngles({0, 0, 90});
    const auto& picture = s.Draw();
    EXPECT_EQ(picture.Pixel(25, 15), Rgb(255, 0, 0));
    EXPECT_EQ(picture.Pixel(25, 33), Rgb(0, 0, 255));
    EXPECT_EQ(picture.Pixel(35, 20), Rgb(0, 0, 0));
    // An eighth turn: the corners of its bounds stay as they were.
    image.GetTransform().SetLocalEulerAngles({0, 0, 45});
    const auto& eighth = s.Draw();
    const engine::Rect bounds = image.GetTransform().WorldRect();
    EXPECT_EQ(eighth.Pixel(static_cast<int>(bounds.x) + 1, static_cast<int>(bounds.y) + 1), Rgb(0, 0, 0));
    EXPECT_EQ(eighth.Pixel(30, 16), Rgb(255, 0, 0));
}
