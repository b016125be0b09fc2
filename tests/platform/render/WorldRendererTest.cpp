#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "WorldTestScene.h"
#include "engine/LayerMask.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "render/Framebuffer.h"
#include "render/RenderPass.h"
#include "render/Screen.h"
#include "support/LogCapture.h"

using engine::Color32;
using render_test::Rgb;
using render_test::WorldTestScene;

namespace {

const Color32 kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kBlue = Rgb(0, 0, 255),
              kWhite = Rgb(255, 255, 255), kBlack = Rgb(0, 0, 0);

std::shared_ptr<engine::Texture2D> Flat(Color32 c) {
    auto texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(std::vector<Color32>{c});
    texture->Apply();
    return texture;
}

}  // namespace

TEST(WorldRenderer, DrawsATexturedQuadInPerspective) {
    WorldTestScene s;
    // Turned by 30 degrees about y: still every quadrant lands where the camera projects it.
    auto& quad = s.AddQuad("Picture", {0.2f, -0.1f, 3}, {1.6f, 1.2f}, render_test::Quadrants());
    quad.GetTransform().SetEulerAngles({0, 30, 0});
    s.t.Step();
    const auto pixels = s.Read();
    struct Case {
        glm::vec3 local;  // on the quad, before its scale
        Color32 expected;
    };
    for (const Case& c : std::vector<Case>{{{-0.25f, -0.25f, 0}, kRed},
                                           {{0.25f, -0.25f, 0}, kGreen},
                                           {{-0.25f, 0.25f, 0}, kBlue},
                                           {{0.25f, 0.25f, 0}, kWhite},
                                           {{-0.7f, 0, 0}, kBlack},
                                           {{0, 0.7f, 0}, kBlack}}) {
        const glm::ivec2 p = s.PixelOf(quad.GetTransform().TransformPoint(c.local));
        EXPECT_EQ(WorldTestScene::At(pixels, p.x, p.y), c.expected) << c.local.x << "," << c.local.y;
    }
    EXPECT_NE(s.Renderer().DriverName(), "");
}

TEST(WorldRenderer, HidesWhatIsBehindWithADepthBufferAndDrawsInOrderWithout) {
    for (int depth : {24, 0}) {
        WorldTestScene s(depth);
        // The near one is made first, so without depth the far one covers it.
        s.AddQuad("Near", {0, 0, 2}, {1, 1}, Flat(kRed));
        s.AddQuad("Far", {0, 0, 4}, {10, 10}, Flat(kGreen));
        s.t.Step();
        const auto pixels = s.Read();
        EXPECT_EQ(WorldTestScene::At(pixels, 32, 24), depth ? kRed : kGreen) << depth;
        EXPECT_EQ(WorldTestScene::At(pixels, 2, 2), kGreen) << depth;
    }
}

TEST(WorldRenderer, DrawsOnlyTheLayersOfTheCullingMaskAndEnabledRenderers) {
    WorldTestScene s;
    auto& quad = s.AddQuad("Quad", {0, 0, 2}, {1, 1}, Flat(kRed));
    quad.SetLayer(9);
    struct Case {
        std::string what;
        int mask;
        bool enabled;
        bool active;
        Color32 centre;
    };
    const std::vector<Case> cases = {
        {"everything", engine::LayerMask::Everything, true, true, kRed},
        {"its layer only", engine::LayerMask::Bit(9), true, true, kRed},
        {"all but its layer", ~engine::LayerMask::Bit(9), true, true, kBlack},
        {"renderer disabled", engine::LayerMask::Everything, false, true, kBlack},
        {"object inactive", engine::LayerMask::Everything, true, false, kBlack},
    };
    for (const auto& c : cases) {
        s.camera->SetCullingMask(c.mask);
        quad.GetComponent<engine::MeshRenderer>()->SetEnabled(c.enabled);
        quad.SetActive(c.active);
        s.t.Step();
        EXPECT_EQ(WorldTestScene::At(s.Read(), 32, 24), c.centre) << c.what;
    }
}

TEST(WorldRenderer, DrawsARenderTextureOnlyWhenItIsReadOrShown) {
    WorldTestScene s;
    // A second camera films a green quad on layer 8 into `inner`; the main camera shows `inner`
    // on a quad of its own and does not see layer 8.
    auto inner = engine::RenderTexture::Create(16, 16);
    auto& filmed = s.AddQuad("Filmed", {10, 0, 2}, {4, 4}, Flat(kGreen));
    filmed.SetLayer(8);
    auto& second = s.E().CreateObject("Second");
    second.GetTransform().SetPosition({10, 0, 0});
    auto& innerCamera = second.AddComponent<engine::Camera>();
    innerCamera.SetCullingMask(engine::LayerMask::Bit(8));
    innerCamera.SetTargetTexture(inner);
    s.camera->SetCullingMask(~engine::LayerMask::Bit(8));
    s.AddQuad("Screen", {0, 0, 2}, {1, 1}, inner);

    s.t.Step(10);
    EXPECT_FALSE(s.Renderer().HasContext());
    EXPECT_EQ(s.Renderer().CameraDrawCount(), 0);

    EXPECT_EQ(WorldTestScene::At(s.Read(), 32, 24), kGreen);
    EXPECT_TRUE(s.Renderer().HasContext());
    EXPECT_EQ(s.Renderer().CameraDrawCount(), 2);  // the main one, and the one it shows
    // Read again in the same frame: the same drawing.
    EXPECT_EQ(WorldTestScene::At(s.Read(), 32, 24), kGreen);
    EXPECT_EQ(s.Renderer().CameraDrawCount(), 2);
    // A frame nobody reads draws nothing; the next read draws the new state.
    filmed.GetComponent<engine::MeshRenderer>()->SharedMaterial()->SetMainTexture(Flat(kBlue));
    s.t.Step(3);
    EXPECT_EQ(s.Renderer().CameraDrawCount(), 2);
    EXPECT_EQ(WorldTestScene::At(s.Read(), 32, 24), Rgb(0, 0, 255));
    EXPECT_EQ(s.Renderer().CameraDrawCount(), 4);
}

TEST(WorldRenderer, ReadsBackIntoRgbAndArgbTexturesRowsFromTheBottom) {
    WorldTestScene s;
    // Fills the view: its bottom-left quadrant red.
    s.AddQuad("Quad", {0, 0, 1}, {4, 4}, render_test::Quadrants());
    s.t.Step();
    for (const auto format : {engine::TextureFormat::RGB24, engine::TextureFormat::ARGB32}) {
        auto texture = engine::Texture2D::Create(8, 8, format, false);
        texture->SetPixels32(std::vector<Color32>(64, Color32{9, 9, 9, 255}));
        // The bottom-left 4 x 4 of the picture (red), at (2, 3) in the texture, clipped there.
        s.Renderer().ReadPixels(*s.target, *texture, {0, 0, 8, 8}, 2, 3);
        const auto pixels = texture->GetPixels32();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool copied = x >= 2 && y >= 3;
                EXPECT_EQ(pixels[static_cast<std::size_t>(y * 8 + x)],
                          copied ? kRed : (Color32{9, 9, 9, 255}))
                    << static_cast<int>(format) << " at " << x << "," << y;
            }
        // The top row of the picture is blue and white.
        s.Renderer().ReadPixels(*s.target, *texture, {0, WorldTestScene::Height - 1, 8, 1}, 0, 0);
        EXPECT_EQ(texture->GetPixels32()[0], kBlue);
    }
}

TEST(WorldRenderer, BlendsTransparentSpritesOverTheOpaqueWorld) {
    WorldTestScene s;
    s.AddQuad("Wall", {0, 0, 5}, {10, 10}, Flat(kBlue));
    auto texture = Flat(kRed);
    auto sprite = engine::Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
    auto& o = s.E().CreateObject("Sprite");
    o.GetTransform().SetPosition({0, 0, 2});
    auto& renderer = o.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetColor({1, 1, 1, 0.5f});
    s.t.Step();
    const Color32 mix = WorldTestScene::At(s.Read(), 32, 24);
    EXPECT_NEAR(mix.r, 128, 2);
    EXPECT_NEAR(mix.b, 127, 2);
    EXPECT_EQ(WorldTestScene::At(s.Read(), 1, 1), kBlue);
}

TEST(WorldRenderer, ASlicedSpriteKeepsItsBorderAtItsOwnSize) {
    WorldTestScene s;
    s.camera->SetOrthographic(true);
    s.camera->SetOrthographicSize(WorldTestScene::Height / 2.0f);  // one unit a pixel
    // 10 x 10 pixels: a 2-pixel red frame round green, 1 pixel a unit.
    auto texture = engine::Texture2D::Create(10, 10, engine::TextureFormat::RGBA32, false);
    std::vector<Color32> pixels;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) pixels.push_back(x < 2 || y < 2 || x > 7 || y > 7 ? kRed : kGreen);
    texture->SetPixels32(pixels);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->Apply();
    auto sprite = engine::Sprite::Create(texture, {0, 0, 10, 10}, {0, 0}, 1, {2, 2, 2, 2});
    auto& o = s.E().CreateObject("Frame");
    o.GetTransform().SetPosition({-32, -24, 5});  // its pivot at the picture's bottom left
    auto& renderer = o.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
    renderer.SetSize({40, 20});
    s.t.Step();
    const auto shown = s.Read();
    // The frame stays 2 pixels wide on all four sides of the 40 x 20 rectangle (the stretched
    // middle blends with it near the edge, as bilinear sampling does).
    EXPECT_EQ(WorldTestScene::At(shown, 0, 10), kRed);
    EXPECT_EQ(WorldTestScene::At(shown, 1, 10), kRed);
    EXPECT_EQ(WorldTestScene::At(shown, 6, 10), kGreen);
    EXPECT_EQ(WorldTestScene::At(shown, 33, 10), kGreen);
    EXPECT_EQ(WorldTestScene::At(shown, 38, 10), kRed);
    EXPECT_EQ(WorldTestScene::At(shown, 20, 18), kRed);
    EXPECT_EQ(WorldTestScene::At(shown, 20, 16), kGreen);
    EXPECT_EQ(WorldTestScene::At(shown, 41, 10), kBlack);
}

TEST(WorldRenderer, UploadsATextureAgainAfterApply) {
    WorldTestScene s;
    auto texture = Flat(kRed);
    s.AddQuad("Quad", {0, 0, 2}, {4, 4}, texture);
    s.t.Step();
    EXPECT_EQ(WorldTestScene::At(s.Read(), 32, 24), kRed);
    texture->SetPixels32(std::vector<Color32>{kGreen});
    s.t.Step();
    EXPECT_EQ(WorldTestScene::At(s.Read(), 32, 24), kRed);  // not applied yet
    texture->Apply();
    s.t.Step();
    EXPECT_EQ(WorldTestScene::At(s.Read(), 32, 24), kGreen);
    // A destroyed texture shows white; a destroyed render texture reads nothing.
    engine::DestroyAsset(texture);
    s.t.Step();
    EXPECT_EQ(WorldTestScene::At(s.Read(), 32, 24), kWhite);
}

TEST(WorldRenderer, TheScreenShowsTheWorldUnderTheUi) {
    render_test::RenderTestScene s;
    auto& camera = s.E().CreateObject("Camera").AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0, 0, 1, 1});
    auto& quad = s.E().CreateObject("Quad");
    quad.GetTransform().SetPosition({0, 0, 2});
    quad.AddComponent<engine::MeshFilter>(render_test::UnitQuad());
    auto material = engine::Material::Create("Red");
    material->SetColor({1, 0, 0, 1});
    quad.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    render_test::RenderTestScene::AddImage(*s.canvas, "Ui", {0, 0, 8, 8}, {0, 1, 0, 1});
    s.t.Step(5);
    EXPECT_FALSE(render::WorldRenderer::Of(s.E()).HasContext());
    const auto& picture = s.Draw();
    EXPECT_EQ(picture.Pixel(32, 24), kRed);   // the world
    EXPECT_EQ(picture.Pixel(60, 44), kBlue);  // the camera's background
    EXPECT_EQ(picture.Pixel(2, 2), kGreen);   // the UI over it
    // A camera with a rectangle clears and draws only there.
    camera.SetRect({0.5f, 0, 0.5f, 1});
    s.Screen().SetClearColor({1, 1, 1, 1});
    const auto& half = s.Draw();
    EXPECT_EQ(half.Pixel(10, 40), kWhite);
    EXPECT_EQ(half.Pixel(60, 44), kBlue);
}

namespace {

// Fills the picture with one colour and then writes one pixel of another.
class BackdropPass : public render::RenderPass {
public:
    void Draw(engine::Engine&, render::Framebuffer& target) override {
        target.Clear({0, 1, 0, 1});
        target.Row(3)[5] = kRed;
    }
};

}  // namespace

TEST(WorldRenderer, TheCamerasDrawOverTheClearColourOrOverWhatAnEarlierPassDrew) {
    render_test::RenderTestScene s;
    auto& camera = s.E().CreateObject("Camera").AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    auto& quad = s.E().CreateObject("Quad");
    quad.GetTransform().SetPosition({0, 0, 2});
    quad.AddComponent<engine::MeshFilter>(render_test::UnitQuad());
    auto material = engine::Material::Create("Blue");
    material->SetColor({0, 0, 1, 1});
    quad.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    // A clear colour whose bytes must come through exactly, alpha too.
    s.Screen().SetClearColor({0.2f, 0.6f, 0.85f, 0.5f});
    const auto& cleared = s.Draw();
    EXPECT_EQ(cleared.Pixel(32, 24), kBlue);
    EXPECT_EQ(cleared.Pixel(2, 2), (Color32{51, 153, 217, 128}));
    EXPECT_EQ(cleared.Pixel(60, 44), (Color32{51, 153, 217, 128}));

    // What a pass before the cameras drew stays under them, to the pixel.
    const auto backdrop =
        s.Screen().AddPass(render::RenderPass::VideoBackgroundOrder, std::make_shared<BackdropPass>());
    const auto& drawn = s.Draw();
    EXPECT_EQ(drawn.Pixel(32, 24), kBlue);
    EXPECT_EQ(drawn.Pixel(2, 2), kGreen);
    EXPECT_EQ(drawn.Pixel(5, 3), kRed);
    s.Screen().RemovePass(backdrop);
    EXPECT_EQ(s.Draw().Pixel(5, 3), (Color32{51, 153, 217, 128}));
}

namespace {

// A 64 x 48 picture of many colours, filmed into a render texture of its size.
struct Film {
    std::shared_ptr<engine::RenderTexture> texture =
        engine::RenderTexture::Create(WorldTestScene::Width, WorldTestScene::Height, 24);
    explicit Film(WorldTestScene& s) {
        auto picture = engine::Texture2D::Create(WorldTestScene::Width, WorldTestScene::Height,
                                                 engine::TextureFormat::RGBA32, false);
        std::vector<Color32> pixels;
        for (int y = 0; y < WorldTestScene::Height; ++y)
            for (int x = 0; x < WorldTestScene::Width; ++x)
                pixels.push_back(Rgb(static_cast<std::uint8_t>(x * 37 + y * 11),
                                     static_cast<std::uint8_t>(x * 5 + y * 71),
                                     static_cast<std::uint8_t>(x * y)));
        picture->SetPixels32(pixels);
        picture->Apply();
        auto& object = s.E().CreateObject("Film");
        object.GetTransform().SetPosition({100, 0, 0});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(WorldTestScene::Height / 2.0f);
        camera.SetCullingMask(engine::LayerMask::Bit(8));
        camera.SetTargetTexture(texture);
        auto& filmed =
            s.AddQuad("Filmed", {100, 0, 5}, {WorldTestScene::Width, WorldTestScene::Height}, picture);
        filmed.SetLayer(8);
        s.camera->SetCullingMask(~engine::LayerMask::Bit(8));
    }
};

}  // namespace

// A surface showing a render texture pixel for pixel (the camera video behind the AR world) is
// copied, not drawn: the same pixels, its depth still hiding what lies behind it; one a little
// smaller is drawn as before.
TEST(WorldRenderer, ASurfaceShowingARenderTexturePixelForPixelShowsItsPixels) {
    WorldTestScene s;
    s.camera->SetFieldOfView(60);
    Film film(s);
    const float distance = 10;
    const float height = 2 * distance * std::tan(glm::radians(30.0f));
    auto& shown = s.AddQuad("Shown", {0, 0, distance},
                            {height * WorldTestScene::Width / WorldTestScene::Height, height}, film.texture);
    s.AddQuad("Behind", {0, 0, 20}, {8, 8}, Flat(kRed));
    s.AddQuad("InFront", {0, 0, 5}, {1, 1}, Flat(kBlue));
    s.t.Step();
    auto filmed = engine::Texture2D::Create(WorldTestScene::Width, WorldTestScene::Height,
                                            engine::TextureFormat::ARGB32, false);
    s.Renderer().ReadPixels(*film.texture, *filmed, {0, 0, WorldTestScene::Width, WorldTestScene::Height}, 0,
                            0);
    const auto expected = filmed->GetPixels32();

    for (const float scale : {1.0f, 0.99f}) {
        SCOPED_TRACE(scale);
        shown.GetTransform().SetLocalScale(
            glm::vec3(height * WorldTestScene::Width / WorldTestScene::Height, height, 1) *
            glm::vec3(scale, scale, 1));
        s.t.Step();
        const int copies = s.Renderer().PixelCopyCount();
        const auto pixels = s.Read();
        EXPECT_EQ(s.Renderer().PixelCopyCount(), copies + (scale == 1 ? 1 : 0));
        int same = 0, front = 0;
        for (int y = 0; y < WorldTestScene::Height; ++y)
            for (int x = 0; x < WorldTestScene::Width; ++x) {
                const Color32 p = WorldTestScene::At(pixels, x, y);
                front += p == kBlue;
                same += p == WorldTestScene::At(expected, x, y);
                EXPECT_NE(p, kRed) << x << "," << y;
            }
        EXPECT_EQ(WorldTestScene::At(pixels, 32, 24), kBlue);
        if (scale == 1)
            EXPECT_EQ(same + front, WorldTestScene::Width * WorldTestScene::Height);
        else
            EXPECT_LT(same, WorldTestScene::Width * WorldTestScene::Height / 2);
    }
}

// In a child process (death-test style), on a machine where EGL finds no driver.
TEST(WorldRendererDeathTest, WithoutEglTheFirstDrawLogsOneErrorAndNothingCrashes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/vendor.json", 1);
            testing_support::LogCapture log;
            WorldTestScene s;
            s.AddQuad("Quad", {0, 0, 2}, {4, 4}, Flat(kRed));
            s.t.Step();
            const auto first = s.Read();
            s.t.Step();
            const auto second = s.Read();
            const bool black = WorldTestScene::At(first, 32, 24) == (Color32{0, 0, 0, 0}) &&
                               WorldTestScene::At(second, 32, 24) == (Color32{0, 0, 0, 0});
            const bool oneError = log.Count("Error: OpenGL ES is not available") == 1;
            std::exit(black && oneError && !s.Renderer().Available() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
