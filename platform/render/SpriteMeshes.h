#pragma once

#include <memory>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/Mesh.h"
#include "engine/SpriteRenderer.h"

namespace render {

// The meshes that show sprite renderers: a quad from the sprite's rectangle around its pivot, or
// for a sliced renderer nine quads stretched to its size with the border margins kept (shrunk in
// proportion when the size is smaller than the margins), mirrored by the flips. Made again when
// what they depend on changes.
class SpriteMeshes {
public:
    // The mesh of `renderer` now, or null without a sprite with a texture.
    const engine::Mesh* Get(const engine::SpriteRenderer& renderer);
    // Forgets renderers that are gone.
    void Sweep();

    // Fills `mesh` with the geometry described above.
    static void Build(const engine::SpriteRenderer& renderer, engine::Mesh& mesh);

private:
    struct Key {
        const engine::Sprite* sprite = nullptr;
        int textureWidth = 0;
        int textureHeight = 0;
        glm::vec2 size{0};
        bool sliced = false;
        bool flipX = false;
        bool flipY = false;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        std::shared_ptr<engine::Object*> token;
        Key key;
        std::shared_ptr<engine::Mesh> mesh;
    };
    std::unordered_map<const engine::SpriteRenderer*, Entry> _entries;
};

}  // namespace render
