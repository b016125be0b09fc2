/*
 * Films a small scene of its own with its own camera, and the result lands in the render texture
 * that the camera-video material shows. Sync drives it: it builds the scene when there is none,
 * returns early when book version and orientation are unchanged, and otherwise lays out one quad
 * per placed target. PrintOf makes each quad on first use and keeps it in the map, so a target
 * taken away is only hidden. TearDown drops the scene but not the texture, material or mesh, and
 * the next Sync builds anew.
 */
#include "tracking/CameraVideo.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "base/Files.h"
#include "base/Log.h"
#include "codec/Image.h"
#include "codec/Png.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Texture2D.h"
#include "tracking/Placement.h"
#include "tracking/PrintedBook.h"
#include "tracking/VideoCamera.h"

namespace tracking {
namespace {

// A printed target's surface: its x-z plane, one unit a side (scaled to the target's size),
// texture coordinate (0, 0) at the picture's bottom left.
std::shared_ptr<engine::Mesh> PrintQuad() {
    // Texture coordinates pair with vertices by index, and the two triangles share the diagonal
    // from corner 0 to corner 2. The quad has no height, so its y scale has no effect.
    auto mesh = engine::Mesh::Create("Print");
    mesh->SetVertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}});
    const std::vector<glm::vec2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->SetUVs(uv);
    mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
    return mesh;
}

// Null when the image cannot be copied; callers then fall back to another picture or to none.
// Clamping keeps the picture's edges from blending with the opposite edge.
std::shared_ptr<engine::Texture2D> TextureOf(const codec::Image& image, const std::string& name) {
    auto texture = engine::Texture2D::Create(1, 1);
    if (!texture->CopyFromImage(image)) return nullptr;
    texture->SetName(name);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}

// What the video camera sees of the world, as a turn about its view axis and a mirror, so that
// it films the sensor's picture (see CameraVideo) of what the screen shows.
glm::quat SensorTurn(engine::ScreenOrientation orientation) {
    // Works together with the root's y mirror, which applies first, and must agree with
    // TextureCoordinate. In portrait the shown bottom left, (-0.5, -0.5) from the centre, is
    // mirrored to (-0.5, 0.5) and turned by -90 degrees to (0.5, 0.5), which is texture coordinate
    // (1, 1).
    switch (orientation) {
        case engine::ScreenOrientation::LandscapeRight:
            return glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1));
        case engine::ScreenOrientation::Portrait:
            return glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));
        case engine::ScreenOrientation::PortraitUpsideDown:
            return glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
        case engine::ScreenOrientation::LandscapeLeft:
            break;
    }
    return glm::quat(1, 0, 0, 0);
}

}  // namespace

CameraVideo::CameraVideo()
    : _texture(engine::RenderTexture::Create(VideoCamera::kWidth, VideoCamera::kHeight, 24)),
      _material(engine::Material::Create("CameraVideo")),
      _quad(PrintQuad()) {
    _texture->SetName("CameraVideo");
    _material->SetMainTexture(_texture);
    _material->SetRenderQueue(engine::Material::BackgroundQueue);
}

// Defined here because destroying the unique_ptr needs the complete Scene type, which the header
// only declares.
CameraVideo::~CameraVideo() = default;

// In portrait the point (0.2, 0.9) gives (0.1, 0.8). A change to any case needs the matching
// change in SensorTurn, or lookups and the filmed picture part ways.
glm::vec2 CameraVideo::TextureCoordinate(glm::vec2 p, engine::ScreenOrientation orientation) {
    switch (orientation) {
        case engine::ScreenOrientation::LandscapeRight:
            return {1 - p.x, p.y};
        case engine::ScreenOrientation::Portrait:
            return {1 - p.y, 1 - p.x};
        case engine::ScreenOrientation::PortraitUpsideDown:
            return {p.y, p.x};
        case engine::ScreenOrientation::LandscapeLeft:
            break;
    }
    return {p.x, 1 - p.y};
}

// Sets the root's turn itself: Sync compares against the orientation stored here and may return
// before it reaches its own SetLocalRotation.
void CameraVideo::Build(engine::Engine& engine) {
    _world = std::make_unique<engine::Scene>("CameraVideo");
    auto& cameraObject = _world->CreateRoot("VideoCamera");
    cameraObject.SetLayer(kLayer);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(VideoCamera::VerticalFovDegrees());
    camera.SetNearClipPlane(VideoCamera::kNearClip);
    camera.SetFarClipPlane(VideoCamera::kFarClip);
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(kTableColor);
    // One bit per layer: 1 << 7 leaves the camera only the objects on kLayer, so each object made
    // here must be put on that layer.
    camera.SetCullingMask(1 << kLayer);
    camera.SetTargetTexture(_texture);
    auto& root = _world->CreateRoot("Book");
    root.SetLayer(kLayer);
    _root = &root;
    // Entries of an earlier world refer to objects that are gone, so they must not be reused.
    _prints.clear();
    _version = 0;
    _orientation = engine.GetScreen().Orientation();
    root.GetTransform().SetLocalRotation(SensorTurn(_orientation));
    // The negative y scale turns the picture upside down, giving the sensor's top-first rows; the
    // turn alone could not, as it never mirrors.
    root.GetTransform().SetLocalScale({1, -1, 1});
}

void CameraVideo::TearDown() {
    _prints.clear();
    _root = nullptr;
    _world.reset();
}

// Needs a built world, since new prints become children of the root. The entry exists before the
// picture is read, so a failed read is not tried again until the map is cleared. The returned
// reference stays valid while others are added, as std::map does not move its elements.
CameraVideo::Print& CameraVideo::PrintOf(const std::string& name, const std::filesystem::path& assets) {
    auto [it, added] = _prints.try_emplace(name);
    Print& print = it->second;
    if (!added) return print;
    auto& object = _root->CreateChild(name);
    object.SetLayer(kLayer);
    object.AddComponent<engine::MeshFilter>(_quad);
    // The mesh is shared, but each print has its own material, as each shows a different picture.
    print.material = engine::Material::Create("Print " + name);
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(print.material);
    print.object = &object;
    const auto path = BookPicturePath(assets, name);
    const auto bytes = base::Files::ReadAllBytes(path);
    const auto picture = bytes ? codec::DecodePng(*bytes) : std::nullopt;
    if (picture) print.printed = TextureOf(*picture, name);
    if (!print.printed)
        base::Log::Warning("camera video: no printed picture of " + name + " at " + path.string());
    return print;
}

void CameraVideo::Sync(engine::Engine& engine, const PrintedBook& book) {
    const engine::ScreenOrientation orientation = engine.GetScreen().Orientation();
    if (!_world) Build(engine);
    if (_version == book.Version() && _orientation == orientation) return;
    _version = book.Version();
    _orientation = orientation;
    _root->GetTransform().SetLocalRotation(SensorTurn(orientation));

    // The book lists just the placed targets, so all prints are hidden first and the loop below
    // switches the placed ones back on.
    for (auto& [name, print] : _prints)
        if (auto* o = print.object.Get()) o->SetActive(false);
    const auto& assets = engine.App().StreamingAssetsPath();
    for (const PrintedBook::Placed* placed : book.PlacedTargets()) {
        Print& print = PrintOf(placed->name, assets);
        const auto painting = book.Painting(placed->name);
        // Compares pointers, not pixels: a new texture is made only when the book hands out
        // another image object, and a null painting drops the painted texture.
        if (painting != print.painting) {
            print.painting = painting;
            print.painted = painting ? TextureOf(*painting, placed->name + " (painted)") : nullptr;
        }
        // The colouring wins; the printed picture serves when there is none or it could not be
        // made into a texture.
        print.material->SetMainTexture(print.painted ? print.painted : print.printed);
        const TargetPose pose = PoseOf(placed->placement);
        engine::Transform& tf = print.object->GetTransform();
        tf.SetLocalPosition(pose.position);
        tf.SetLocalRotation(pose.rotation);
        // The quad lies in x-z, so the target's height goes to z: a size of 0.2 by 0.1 puts the
        // corner (0.5, 0, 0.5) at (0.1, 0, 0.05).
        tf.SetLocalScale({placed->size.x, 1, placed->size.y});
        print.object->SetActive(true);
    }
}

}  // namespace tracking
