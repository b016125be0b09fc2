#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ar/regionCapture/CustomRegionCapture.h"
#include "ar/regionCapture/CustomRenderTextureCamera.h"
#include "base/Files.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/LayerMask.h"
#include "engine/LayerTable.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderTexture.h"
#include "engine/SceneObject.h"
#include "engine/Texture2D.h"
#include "support/TestEngine.h"
#include "tracking/ArCamera.h"
#include "tracking/ArEngine.h"
#include "tracking/ImageTarget.h"
#include "tracking/VideoCamera.h"

namespace capture_test {

// A flat grid of `n` x `n` vertices in the local x-z plane, `side` units on a side, centred;
// texture coordinate (0, 0) at its -x, -z corner.
inline std::shared_ptr<engine::Mesh> Grid(const std::string& name, float side, int n) {
    auto mesh = engine::Mesh::Create(name);
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(n - 1);
            const float v = static_cast<float>(j) / static_cast<float>(n - 1);
            vertices.push_back({(u - 0.5f) * side, 0, (v - 0.5f) * side});
            uv.push_back({u, v});
        }
    std::vector<int> triangles;
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const int a = j * n + i, b = a + 1, c = a + n, d = c + 1;
            triangles.insert(triangles.end(), {a, b, d, a, d, c});
        }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(uv);
    mesh->SetTriangles(triangles);
    return mesh;
}

// A unit quad in the local x-y plane, centred, texture coordinate (0, 0) at its bottom left.
inline std::shared_ptr<engine::Mesh> Quad(const std::string& name) {
    auto mesh = engine::Mesh::Create(name);
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    const std::vector<glm::vec2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->SetUVs(uv);
    mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
    return mesh;
}

inline engine::MeshRenderer& AddMesh(engine::SceneObject& o, std::shared_ptr<engine::Mesh> mesh,
                                     std::shared_ptr<engine::Material> material) {
    o.AddComponent<engine::MeshFilter>(std::move(mesh));
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// The AR scene around a capture plane, with a stand-in for the AR engine's camera video: an AR
// camera (perspective, the phone camera's view of the screen) with its "BackgroundPlane" child,
// which shows the video covering the screen (overflowing it symmetrically when the aspects
// differ); the video itself is a 1280 x 720 render texture that a video camera, at the AR
// camera's pose with the phone camera's field of view, films of the printed picture (a quad on
// a layer only it sees, lying on the image target). The capture plane is made as the model
// holder makes it: a 10-unit grid on a layer of its own under the target, with its orthographic
// child camera looking down on it; flips off, as the stand-in video is the right way up.
struct CaptureRig {
    static constexpr int kVideoLayer = 10;
    static constexpr int kCaptureLayer = 11;

    testing_support::TestEngine t;
    engine::Camera* arCamera = nullptr;
    tracking::ArCamera* arComponent = nullptr;
    engine::SceneObject* background = nullptr;
    std::shared_ptr<engine::RenderTexture> video;
    engine::SceneObject* targetObject = nullptr;
    tracking::ImageTarget* target = nullptr;
    std::shared_ptr<engine::Material> pictureMaterial;
    engine::SceneObject* plane = nullptr;
    vexo::ar::regionCapture::CustomRegionCapture* capture = nullptr;
    vexo::ar::regionCapture::CustomRenderTextureCamera* rtCamera = nullptr;

    CaptureRig(int screenWidth = 1280, int screenHeight = 720, glm::vec2 targetSize = {0.24f, 0.24f}) {
        engine::Engine& e = t.Engine();
        e.GetScreen().SetSize(screenWidth, screenHeight);
        engine::LayerTable::Current().Define(kVideoLayer, "Video");
        engine::LayerTable::Current().Define(kCaptureLayer, "RegionCapture");
        tracking::ArEngine::Current().Initialize();

        auto& cameraObject = e.CreateObject("ARCamera");
        arCamera = &cameraObject.AddComponent<engine::Camera>();
        arCamera->SetFieldOfView(tracking::ScreenFieldOfViewDegrees(screenWidth, screenHeight));
        arCamera->SetNearClipPlane(tracking::VideoCamera::kNearClip);
        arCamera->SetFarClipPlane(tracking::VideoCamera::kFarClip);
        arCamera->SetCullingMask(~engine::LayerMask::Bit(kVideoLayer));
        arCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);

        video =
            engine::RenderTexture::Create(tracking::VideoCamera::kWidth, tracking::VideoCamera::kHeight, 24);
        auto& videoObject = cameraObject.CreateChild("Video");
        auto& videoCamera = videoObject.AddComponent<engine::Camera>();
        videoCamera.SetFieldOfView(tracking::VideoCamera::VerticalFovDegrees());
        videoCamera.SetNearClipPlane(tracking::VideoCamera::kNearClip);
        videoCamera.SetCullingMask(engine::LayerMask::Bit(kVideoLayer));
        videoCamera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        videoCamera.SetBackgroundColor({0.5f, 0.5f, 0.5f, 1});
        videoCamera.SetTargetTexture(video);

        // The background plane at 50 m, as large as the video shown covering the screen.
        const float distance = 50;
        const auto cover = tracking::CoverScreen(screenWidth, screenHeight);
        const float screenHalfHeight = distance * std::tan(glm::radians(arCamera->FieldOfView()) / 2);
        const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
        background = &cameraObject.CreateChild("BackgroundPlane");
        background->GetTransform().SetLocalPosition({0, 0, distance});
        background->GetTransform().SetLocalScale(
            {2 * screenHalfHeight * aspect * cover.overflow.x, 2 * screenHalfHeight * cover.overflow.y, 1});
        auto videoMaterial = engine::Material::Create("VideoBackground");
        videoMaterial->SetMainTexture(video);
        videoMaterial->SetRenderQueue(engine::Material::BackgroundQueue);
        AddMesh(*background, Quad("BackgroundPlane"), videoMaterial);

        arComponent = &cameraObject.AddComponent<tracking::ArCamera>();

        targetObject = &e.CreateObject("1:DynamicImageTarget-page-2");
        target = &targetObject->AddComponent<tracking::ImageTarget>(
            tracking::TargetSpec{"page-2", targetSize, true}, "VexoBook");
        auto& picture = targetObject->CreateChild("Picture");
        picture.SetLayer(kVideoLayer);
        picture.GetTransform().SetLocalScale({targetSize.x / 10, 1, targetSize.y / 10});
        pictureMaterial = engine::Material::Create("Picture");
        AddMesh(picture, Grid("Picture", 10, 2), pictureMaterial);
        Place(0.35f, 0);
    }

    // The target `distance` metres in front of the camera, face-on, turned by `yaw` degrees
    // about the vertical.
    void Place(float distance, float yaw, glm::vec2 shift = glm::vec2(0)) {
        targetObject->GetTransform().SetPosition({shift, distance});
        targetObject->GetTransform().SetEulerAngles({-90, yaw, 0});
    }
    void ShowPicture(std::shared_ptr<engine::Texture2D> picture) {
        picture->SetWrapMode(engine::TextureWrapMode::Clamp);
        pictureMaterial->SetMainTexture(std::move(picture));
    }

    // The capture plane, made under the target as the model holder makes it (enabled at once,
    // given its target right after), then shown again as the holder's Capture state does.
    void MakePlane(int gridVertices = 11, bool show = true) {
        plane = &targetObject->CreateChild("RegionCapture");
        plane->SetLayer(kCaptureLayer);
        AddMesh(*plane, Grid("Plane", 10, gridVertices), engine::Material::Create("Plane"));
        capture = &plane->AddComponent<vexo::ar::regionCapture::CustomRegionCapture>();
        capture->flipX = false;
        capture->flipY = false;
        auto& cameraObject = plane->CreateChild("Camera");
        cameraObject.GetTransform().SetLocalPosition({0, 1, 0});
        cameraObject.GetTransform().SetLocalEulerAngles({90, 0, 0});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetNearClipPlane(0.01f);
        camera.SetFarClipPlane(10);
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor({0, 0, 0, 1});
        rtCamera = &cameraObject.AddComponent<vexo::ar::regionCapture::CustomRenderTextureCamera>();
        capture->SetImageTarget(target);
        if (!show) return;
        plane->SetActive(false);
        plane->SetActive(true);
    }

    // A capture at the end of the next frame.
    std::shared_ptr<engine::Texture2D> Capture() {
        std::shared_ptr<engine::Texture2D> got;
        capture->GetTexture([&got](std::shared_ptr<engine::Texture2D> texture) { got = std::move(texture); });
        t.Step();
        return got;
    }
};

// Peak signal-to-noise ratio (dB) of `actual` against `expected` (same size), over r, g and b.
inline double Psnr(const engine::Texture2D& actual, const engine::Texture2D& expected) {
    const auto a = actual.GetPixels32();
    const auto b = expected.GetPixels32();
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double dr = a[i].r - b[i].r, dg = a[i].g - b[i].g, db = a[i].b - b[i].b;
        sum += dr * dr + dg * dg + db * db;
    }
    const double mse = sum / (3.0 * static_cast<double>(a.size()));
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// `picture` resampled bilinearly to `width` x `height`.
inline std::shared_ptr<engine::Texture2D> Resampled(const engine::Texture2D& picture, int width, int height) {
    auto out = engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, false);
    std::vector<glm::vec4> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(
                picture.GetPixelBilinear((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                         (static_cast<float>(y) + 0.5f) / static_cast<float>(height)));
    out->SetPixels(pixels);
    return out;
}

// `picture` of a portrait target as the capture holds it: turned a quarter, the target's height
// along the capture's width from its bottom edge at the left, its left edge at the top.
inline std::shared_ptr<engine::Texture2D> ResampledTurned(const engine::Texture2D& picture, int width,
                                                          int height) {
    auto out = engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, false);
    std::vector<glm::vec4> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(
                picture.GetPixelBilinear(1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(height),
                                         (static_cast<float>(x) + 0.5f) / static_cast<float>(width)));
    out->SetPixels(pixels);
    return out;
}

// The picture of a page of the book, from the assets.
inline std::shared_ptr<engine::Texture2D> BookPicture(const std::string& name) {
    auto texture = engine::Texture2D::Create(2, 2);
    const auto bytes =
        base::Files::ReadAllBytes(testing_support::TestEngine::AssetsPath() / "book" / (name + ".png"));
    if (!bytes || !texture->LoadImage(*bytes)) return nullptr;
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

// A child's colouring of a page: the printed lines kept, the paper coloured in smooth bands.
inline std::shared_ptr<engine::Texture2D> Coloured(const engine::Texture2D& page) {
    auto painted =
        engine::Texture2D::Create(page.Width(), page.Height(), engine::TextureFormat::RGB24, false);
    std::vector<glm::vec4> pixels = page.GetPixels();
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x) {
            const float fx = static_cast<float>(x) / static_cast<float>(page.Width());
            const float fy = static_cast<float>(y) / static_cast<float>(page.Height());
            const glm::vec3 crayon{0.95f - 0.5f * fx, 0.4f + 0.5f * fy, 0.3f + 0.6f * fx * fy};
            auto& p = pixels[static_cast<std::size_t>(y * page.Width() + x)];
            p = glm::vec4(glm::vec3(p) * crayon, 1);
        }
    painted->SetPixels(pixels);
    painted->SetWrapMode(engine::TextureWrapMode::Clamp);
    painted->Apply();
    return painted;
}

}  // namespace capture_test
