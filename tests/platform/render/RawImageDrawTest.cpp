/*
 * Draws raw images on a small screen and checks single pixels: with plain textures, with none or a
 * destroyed one, and with a render texture filled by a camera in the same scene. The tests lay the
 * images out in screen pixels, where y = 0 is the bottom row, then draw through RenderTestScene
 * and read the framebuffer. Images added later to the canvas lie over earlier ones, which the
 * second test needs to see through the transparent part of the film.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "WorldTestScene.h"
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderTexture.h"
#include "render/WorldRenderer.h"
#include "ui/CanvasGroup.h"
#include "ui/RawImage.h"
#include "ui/RectMask2D.h"

using engine::Color32;
using render_test::MakeTexture;
using render_test::RenderTestScene;
using render_test::Rgb;

namespace {

// `texture` may be null. Returning the component lets a caller set its colour or state in the same
// statement.
ui::RawImage& AddRawImage(engine::SceneObject& parent, const std::string& name, engine::Rect rect,
                          std::shared_ptr<engine::Texture> texture) {
    return RenderTestScene::AddRect(parent, name, rect).AddComponent<ui::RawImage>(std::move(texture));
}

// A camera in the scene filming a quad of `color` that fills the left half of its view, on a
// transparent clear, into a new 16 x 16 render texture.
std::shared_ptr<engine::RenderTexture> FilmHalfQuad(engine::Engine& e, glm::vec4 color) {
    auto target = engine::RenderTexture::Create(16, 16);
    auto& cameraObject = e.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({100, 0, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // The size is half the view's height. With a square target the view is 2 x 2 units and spans x
    // from 99 to 101.
    camera.SetOrthographicSize(1);
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Zero alpha keeps the half without the quad transparent in the texture, so whatever lies
    // under the raw image can show through.
    camera.SetBackgroundColor({0, 0, 0, 0});
    camera.SetTargetTexture(target);
    auto& quad = e.CreateObject("Quad");
    // One unit wide around 99.5, the quad spans 99 to 100, which is the left half of the view; the
    // scale of 2 in y fills its height.
    quad.GetTransform().SetPosition({99.5f, 0, 2});
    quad.GetTransform().SetLocalScale({1, 2, 1});
    quad.AddComponent<engine::MeshFilter>(render_test::UnitQuad());
    auto material = engine::Material::Create("Flat");
    material->SetColor(color);
    quad.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    return target;
}

}  // namespace

TEST(RawImageDraw, StretchesItsWholeTextureOverItsRectangleTintedAndFaded) {
    RenderTestScene s;
    // 2 x 2: red, green on the bottom row; blue, white on the top one.
    auto texture = MakeTexture(2, 2, engine::TextureFormat::RGBA32, [](int x, int y) {
        return y == 0 ? (x == 0 ? Rgb(255, 0, 0) : Rgb(0, 255, 0))
                      : (x == 0 ? Rgb(0, 0, 255) : Rgb(255, 255, 255));
    });
    AddRawImage(*s.canvas, "Plain", {0, 0, 20, 20}, texture);
    // Over the black screen half alpha gives 255 * 0.5 = 127.5, so both this image and the faded
    // one should come out near 128.
    AddRawImage(*s.canvas, "Tinted", {30, 0, 10, 10}, texture).SetColor({1, 1, 1, 0.5f});
    auto& faded = AddRawImage(*s.canvas, "Faded", {44, 0, 10, 10}, texture);
    faded.GameObject().AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    AddRawImage(*s.canvas, "Blank", {0, 30, 8, 8}, nullptr).SetColor({0, 0, 1, 1});
    AddRawImage(*s.canvas, "Off", {20, 30, 8, 8}, texture).SetEnabled(false);
    AddRawImage(*s.canvas, "Hidden", {30, 30, 8, 8}, texture).GameObject().SetActive(false);
    auto destroyed =
        MakeTexture(1, 1, engine::TextureFormat::RGBA32, [](int, int) { return Rgb(255, 0, 0); });
    AddRawImage(*s.canvas, "Destroyed", {40, 30, 8, 8}, destroyed).SetColor({0, 1, 0, 1});
    // Destroyed while the raw image still refers to it. Red texels under the green tint would give
    // black, so a green pixel shows that the texture no longer takes part.
    engine::DestroyAsset(*destroyed);

    const auto& picture = s.Draw();
    struct Case {
        int x, y;
        Color32 expected;
        const char* why;
    };
    const Case cases[] = {
        {2, 2, Rgb(255, 0, 0), "bottom-left texel over the bottom-left quarter"},
        {17, 2, Rgb(0, 255, 0), "bottom-right texel"},
        {2, 17, Rgb(0, 0, 255), "top-left texel"},
        {17, 17, Rgb(255, 255, 255), "top-right texel"},
        {31, 1, Rgb(128, 0, 0), "its colour's alpha blends"},
        {45, 1, Rgb(128, 0, 0), "a canvas group's alpha blends"},
        {2, 32, Rgb(0, 0, 255), "no texture: its colour alone"},
        {22, 32, Rgb(0, 0, 0), "a disabled raw image draws nothing"},
        {32, 32, Rgb(0, 0, 0), "an inactive one draws nothing"},
        {42, 32, Rgb(0, 255, 0), "a destroyed texture: its colour alone"},
    };
    for (const auto& c : cases) {
        const Color32 p = picture.Pixel(c.x, c.y);
        // Allows a difference of one for the rounding of the half-alpha pixels.
        EXPECT_NEAR(p.r, c.expected.r, 1) << c.why;
        EXPECT_NEAR(p.g, c.expected.g, 1) << c.why;
        EXPECT_NEAR(p.b, c.expected.b, 1) << c.why;
    }
}

TEST(RawImageDraw, ShowsWhatACameraFilmsIntoARenderTextureOverWhatLiesBelow) {
    RenderTestScene s;
    auto& e = s.E();
    RenderTestScene::AddImage(*s.canvas, "Below", {0, 0, 32, 32}, {1, 1, 0, 1});
    auto target = FilmHalfQuad(e, {0, 0, 1, 1});
    auto& raw = AddRawImage(*s.canvas, "Film", {0, 0, 32, 32}, target);
    // Only the part inside the mask shows.
    auto& masked = RenderTestScene::AddRect(*s.canvas, "Mask", {40, 0, 8, 32});
    masked.AddComponent<ui::RectMask2D>();
    // The film starts at 40 - 4 = 36 on the screen, so pixel 41 is its column 5, inside the filled
    // left half, and the mask cuts the film to 40 to 47.
    AddRawImage(masked, "MaskedFilm", {-4, 0, 32, 32}, target);
    s.t.Step();

    // Read after the step and right before drawing, so a higher count shows that drawing the
    // screen itself makes the camera film.
    const int drawsBefore = render::WorldRenderer::Of(e).CameraDrawCount();
    const auto& picture = s.Draw();
    EXPECT_GT(render::WorldRenderer::Of(e).CameraDrawCount(), drawsBefore) << "drawn for the screen";
    EXPECT_EQ(picture.Pixel(4, 16), Rgb(0, 0, 255)) << "the filmed quad";
    EXPECT_EQ(picture.Pixel(28, 16), Rgb(255, 255, 0)) << "the transparent clear shows what lies below";
    EXPECT_EQ(picture.Pixel(41, 16), Rgb(0, 0, 255)) << "inside the mask";
    EXPECT_EQ(picture.Pixel(52, 16), Rgb(0, 0, 0)) << "outside the mask";
    EXPECT_EQ(raw.DebugState(), "texture=\"\" 16x16");

    // Once the render texture is destroyed the raw image shows its colour.
    raw.SetColor({1, 0, 1, 1});
    engine::DestroyAsset(target);
    // Filmed blue under a magenta tint would stay blue, so the red in this pixel shows that the
    // colour is drawn alone.
    EXPECT_EQ(s.Draw().Pixel(4, 16), Rgb(255, 0, 255));
    EXPECT_EQ(raw.DebugState(), "texture=none");
}
