#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Object.h"
#include "engine/Screen.h"

namespace codec {
struct Image;
}

namespace engine {
class Engine;
class Material;
class Mesh;
class RenderTexture;
class Scene;
class SceneObject;
class Texture2D;
}  // namespace engine

namespace tracking {

class PrintedBook;

// The phone camera's video: what the camera films of the printed book, a plain table with the
// placed pages and cards on it in perspective, each showing its printed picture or its colouring.
// The renderer draws it into Texture() (the video's size), as it draws any render texture: only
// in a frame in which something shows it (the AR camera's background plane on the screen, a
// capture plane being read back) or reads it, once in that frame.
//
// The video is stored as the camera's sensor delivers it, which is not as the screen shows it:
// its rows run from the top of the picture seen in landscape-left (texture coordinate v 0 at the
// top), and in the other orientations the picture on it is turned with the phone. The point shown
// at (x, y) of the video as the screen shows it (0..1 from its bottom left) lies at texture
// coordinate TextureCoordinate({x, y}, orientation):
//   LandscapeLeft (x, 1 - y), LandscapeRight (1 - x, y), Portrait (1 - y, 1 - x),
//   PortraitUpsideDown (y, x).
//
// The filmed world is made of objects on kLayer, out of every scene; the app's cameras leave that
// layer out (the AR camera does so itself).
class CameraVideo {
public:
    static constexpr int kLayer = 7;
    // The table the book lies on.
    static constexpr glm::vec4 kTableColor{0.80f, 0.77f, 0.70f, 1};

    CameraVideo();
    ~CameraVideo();
    CameraVideo(const CameraVideo&) = delete;
    CameraVideo& operator=(const CameraVideo&) = delete;

    // The video texture and the material that shows it (the camera-video material).
    const std::shared_ptr<engine::RenderTexture>& Texture() const { return _texture; }
    const std::shared_ptr<engine::Material>& Material() const { return _material; }

    static glm::vec2 TextureCoordinate(glm::vec2 shown, engine::ScreenOrientation orientation);

    // Makes the filmed world (once) and brings it in line with the book and the screen's
    // orientation; does nothing when neither changed since the last call. A target's printed
    // picture is read from the assets the first time it is placed (one warning when it cannot be;
    // it is then blank).
    void Sync(engine::Engine& engine, const PrintedBook& book);
    // Takes the filmed world away (the AR camera is gone).
    void TearDown();

private:
    struct Print {
        engine::Ref<engine::SceneObject> object;
        std::shared_ptr<engine::Material> material;
        std::shared_ptr<engine::Texture2D> printed;
        std::shared_ptr<const codec::Image> painting;
        std::shared_ptr<engine::Texture2D> painted;
    };
    void Build(engine::Engine& engine);
    Print& PrintOf(const std::string& name, const std::filesystem::path& assets);

    std::shared_ptr<engine::RenderTexture> _texture;
    std::shared_ptr<engine::Material> _material;
    std::shared_ptr<engine::Mesh> _quad;
    std::unique_ptr<engine::Scene> _world;
    engine::Ref<engine::SceneObject> _root;
    std::map<std::string, Print> _prints;
    std::uint64_t _version = 0;
    engine::ScreenOrientation _orientation = engine::ScreenOrientation::LandscapeLeft;
};

}  // namespace tracking
