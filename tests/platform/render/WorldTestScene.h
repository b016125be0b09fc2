#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderTexture.h"
#include "engine/SceneObject.h"
#include "engine/Texture2D.h"
#include "render/WorldRenderer.h"
#include "support/TestEngine.h"

namespace render_test {

// A unit quad in the local x-y plane, centred, texture coordinate (0, 0) at its bottom left.
inline std::shared_ptr<engine::Mesh> UnitQuad() {
    auto mesh = engine::Mesh::Create("Quad");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    const std::vector<glm::vec2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->SetUVs(uv);
    mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
    return mesh;
}

// An 8 x 8 texture in quadrants: red bottom left, green bottom right, blue top left, white top
// right.
inline std::shared_ptr<engine::Texture2D> Quadrants() {
    auto texture = engine::Texture2D::Create(8, 8, engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.push_back(
                y < 4 ? (x < 4 ? engine::Color32{255, 0, 0, 255} : engine::Color32{0, 255, 0, 255})
                      : (x < 4 ? engine::Color32{0, 0, 255, 255} : engine::Color32{255, 255, 255, 255}));
    texture->SetPixels32(pixels);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}

// An engine with a camera at the origin looking along +z into a 64 x 48 render texture with a
// depth buffer, cleared to black.
struct WorldTestScene {
    static constexpr int Width = 64;
    static constexpr int Height = 48;

    testing_support::TestEngine t;
    engine::Camera* camera;
    std::shared_ptr<engine::RenderTexture> target;

    explicit WorldTestScene(int depth = 24) {
        auto& o = t->CreateObject("Camera");
        camera = &o.AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0, 0, 0, 1});
        target = engine::RenderTexture::Create(Width, Height, depth);
        camera->SetTargetTexture(target);
    }

    engine::Engine& E() { return t.Engine(); }
    render::WorldRenderer& Renderer() { return render::WorldRenderer::Of(E()); }

    // A quad of `size` at `position`, showing `texture` tinted by `color`.
    engine::SceneObject& AddQuad(const std::string& name, glm::vec3 position, glm::vec2 size,
                                 std::shared_ptr<engine::Texture> texture, glm::vec4 color = glm::vec4(1)) {
        auto& o = E().CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetLocalScale({size, 1});
        o.AddComponent<engine::MeshFilter>(UnitQuad());
        auto material = engine::Material::Create(name);
        material->SetMainTexture(std::move(texture));
        material->SetColor(color);
        o.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        return o;
    }

    // What the camera's texture holds now, read back whole.
    std::vector<engine::Color32> Read(engine::TextureFormat format = engine::TextureFormat::ARGB32) {
        auto texture = engine::Texture2D::Create(Width, Height, format, false);
        Renderer().ReadPixels(*target, *texture, {0, 0, Width, Height}, 0, 0);
        return texture->GetPixels32();
    }
    static engine::Color32 At(const std::vector<engine::Color32>& pixels, int x, int y) {
        return pixels.at(static_cast<std::size_t>(y * Width + x));
    }
    // The pixel at which the camera sees `world`.
    glm::ivec2 PixelOf(glm::vec3 world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return {static_cast<int>(s.x), static_cast<int>(s.y)};
    }
};

}  // namespace render_test
