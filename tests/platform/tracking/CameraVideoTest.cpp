#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "codec/Image.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/MeshFilter.h"
#include "engine/RenderTexture.h"
#include "engine/SceneObject.h"
#include "engine/Texture2D.h"
#include "render/Screen.h"
#include "render/WorldRenderer.h"
#include "support/TestEngine.h"
#include "tracking/ArCamera.h"
#include "tracking/ArEngine.h"
#include "tracking/CameraVideo.h"
#include "tracking/Placement.h"
#include "tracking/PrintedBook.h"
#include "tracking/VideoCamera.h"

using testing_support::TestEngine;
using tracking::CameraVideo;
using tracking::Placement;
using tracking::PrintedBook;
using tracking::VideoCamera;

namespace {

constexpr glm::vec2 kPage{0.24f, 0.24f};

// A picture in quadrants (rows top-down): blue top left, white top right, red bottom left,
// green bottom right.
std::shared_ptr<const codec::Image> Quadrants() {
    codec::Image img{64, 64, codec::PixelFormat::RGB24, {}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool top = y < 32, left = x < 32;
            const engine::Color32 c =
                top ? (left ? engine::Color32{0, 0, 255} : engine::Color32{255, 255, 255})
                    : (left ? engine::Color32{255, 0, 0} : engine::Color32{0, 255, 0});
            img.pixels.insert(img.pixels.end(), {c.r, c.g, c.b});
        }
    return std::make_shared<const codec::Image>(std::move(img));
}

struct Sample {
    glm::vec2 uv;  // on the picture, from its bottom left
    engine::Color32 color;
};
const std::vector<Sample> kQuadrants = {{{0.25f, 0.25f}, {255, 0, 0}},
                                        {{0.75f, 0.25f}, {0, 255, 0}},
                                        {{0.25f, 0.75f}, {0, 0, 255}},
                                        {{0.75f, 0.75f}, {255, 255, 255}}};

bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string Text(engine::Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// An AR scene whose camera films page-13, painted in quadrants, at a pose.
class Video : public ::testing::Test {
protected:
    void Open(int width, int height, const Placement& placement) {
        t->GetScreen().SetSize(width, height);
        auto& book = PrintedBook::Of(t->GetDevice());
        book.Paint("page-13", Quadrants());
        book.Place("page-13", kPage, placement);
        camera = &t->CreateObject("ARCamera").AddComponent<tracking::ArCamera>();
        tracking::ArEngine::Of(t.Engine()).Initialize();
        t.Step();
        pose = tracking::PoseOf(placement);
    }
    render::WorldRenderer& Renderer() { return render::WorldRenderer::Of(t.Engine()); }
    CameraVideo& Stream() { return tracking::ArEngine::Of(t.Engine()).Video(); }
    std::shared_ptr<engine::Texture2D> ReadVideo() {
        auto texture = engine::Texture2D::Create(VideoCamera::kWidth, VideoCamera::kHeight,
                                                 engine::TextureFormat::RGB24, false);
        Renderer().ReadPixels(*Stream().Texture(), *texture,
                              {0, 0, VideoCamera::kWidth, VideoCamera::kHeight}, 0, 0);
        return texture;
    }
    engine::Camera& ArView() { return *camera->GameObject().GetComponent<engine::Camera>(); }

    TestEngine t;
    tracking::ArCamera* camera = nullptr;
    tracking::TargetPose pose;
};

engine::Color32 PixelAt(const engine::Texture2D& texture, glm::vec2 uv) {
    const glm::vec4 c =
        texture.GetPixel(static_cast<int>(uv.x * texture.Width()), static_cast<int>(uv.y * texture.Height()));
    return {static_cast<std::uint8_t>(c.r * 255 + 0.5f), static_cast<std::uint8_t>(c.g * 255 + 0.5f),
            static_cast<std::uint8_t>(c.b * 255 + 0.5f)};
}

}  // namespace

// The video holds the printed target in perspective on the table, stored as the sensor delivers
// it: each quadrant of the picture lies where the screen's view of it maps in the video texture,
// landscape and portrait.
TEST_F(Video, FilmsThePrintWhereTheSensorSeesIt) {
    struct Case {
        const char* what;
        int w, h;
        Placement placement;
    };
    for (const Case& c :
         {Case{"landscape, face-on", 1280, 720, {}},
          Case{"landscape, turned and shifted", 1280, 720, {0.45f, 30, -10, 20, {0.03f, -0.02f}}},
          Case{"portrait, face-on", 720, 1280, {}},
          Case{"portrait, rolled", 720, 1280, {0.5f, 0, 15, -40, {0, 0.05f}}}}) {
        SCOPED_TRACE(c.what);
        t.Restart();
        Open(c.w, c.h, c.placement);
        const auto video = ReadVideo();
        const bool portrait = c.h > c.w;
        const auto orientation = t->GetScreen().Orientation();
        for (const Sample& s : kQuadrants) {
            const glm::vec2 shown =
                VideoCamera::Project(tracking::PicturePoint(pose, kPage, s.uv), portrait) /
                VideoCamera::ShownSize(portrait);
            const auto got = PixelAt(*video, CameraVideo::TextureCoordinate(shown, orientation));
            EXPECT_TRUE(Near(got, s.color)) << "picture (" << s.uv.x << ", " << s.uv.y << "): " << Text(got);
        }
        const glm::vec2 corner = CameraVideo::TextureCoordinate({0.02f, 0.02f}, orientation);
        const glm::vec4 table = CameraVideo::kTableColor * 255.0f;
        EXPECT_TRUE(Near(PixelAt(*video, corner), {static_cast<std::uint8_t>(table.r + 0.5f),
                                                   static_cast<std::uint8_t>(table.g + 0.5f),
                                                   static_cast<std::uint8_t>(table.b + 0.5f)}));
    }
}

// The screen shows the video behind the world, covering it whatever its aspect: a point of the
// print appears on the screen where the AR camera sees that point, and the background plane
// overflows the screen symmetrically by the video's overflow.
TEST_F(Video, TheScreenShowsTheVideoWhereTheArCameraSeesTheWorld) {
    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{1280, 720}, Case{1024, 768}, Case{2340, 1080}, Case{720, 1280}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        t.Restart();
        Placement placement;
        placement.distance = 0.5f;
        placement.yaw = 20;
        Open(c.w, c.h, placement);
        auto& screen = render::Screen::Of(t.Engine());
        const auto& cameraTf = camera->GetTransform();
        for (const Sample& s : kQuadrants) {
            const glm::vec3 world = cameraTf.TransformPoint(tracking::PicturePoint(pose, kPage, s.uv));
            const glm::vec3 p = ArView().WorldToScreenPoint(world);
            auto pixel = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGB24, false);
            screen.ReadPixels(*pixel, {p.x, p.y, 1, 1}, 0, 0);
            const auto got = PixelAt(*pixel, {0, 0});
            EXPECT_TRUE(Near(got, s.color, 6))
                << "picture (" << s.uv.x << ", " << s.uv.y << "): " << Text(got);
        }
        // On a screen of the video's size, the video is copied onto it rather than drawn.
        EXPECT_EQ(Renderer().PixelCopyCount() > 0, c.w == 1280 && c.h == 720);

        const auto* plane = camera->GameObject().FindChild(tracking::ArCamera::kBackgroundPlaneName);
        ASSERT_NE(plane, nullptr);
        glm::vec2 max{0};
        for (const glm::vec3& v : plane->GetComponent<engine::MeshFilter>()->SharedMesh()->Vertices())
            max = glm::max(max,
                           glm::vec2(ArView().WorldToViewportPoint(plane->GetTransform().TransformPoint(v))));
        const auto cover = tracking::CoverScreen(c.w, c.h);
        EXPECT_NEAR(max.x, (1 + cover.overflow.x) / 2, 1e-3f);
        EXPECT_NEAR(max.y, (1 + cover.overflow.y) / 2, 1e-3f);
    }
}

// Nothing films while nothing reads the video: frames with placements moving pay no drawing; a
// read draws it once in its frame, and a change shows in the next read.
TEST_F(Video, IsDrawnOnlyInFramesThatReadIt) {
    Open(1280, 720, {});
    auto& book = PrintedBook::Of(t->GetDevice());
    for (int i = 0; i < 10; ++i) {
        Placement p;
        p.roll = static_cast<float>(i);
        book.Place("page-13", kPage, p);
        t.Step();
    }
    EXPECT_EQ(Renderer().CameraDrawCount(), 0);
    EXPECT_FALSE(Renderer().HasContext()) << "no context for a run that draws nothing";

    const auto first = ReadVideo();
    ReadVideo();
    EXPECT_EQ(Renderer().CameraDrawCount(), 1) << "read twice in one frame, drawn once";
    book.Remove("page-13");
    t.Step();
    const auto empty = ReadVideo();
    EXPECT_EQ(Renderer().CameraDrawCount(), 2);
    EXPECT_FALSE(Near(PixelAt(*first, {0.5f, 0.5f}), PixelAt(*empty, {0.5f, 0.5f})));
}
