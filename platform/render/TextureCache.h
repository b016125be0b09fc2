#pragma once

#include <memory>
#include <unordered_map>

#include "engine/Texture2D.h"
#include "render/GlHandle.h"

namespace render {

// The GL copies of the textures the world samples, uploaded on first use and again whenever a
// texture's content version changes. Sampling is bilinear (trilinear for textures with a mip
// chain) and wraps as the texture's wrap mode says. Needs the context current.
class TextureCache {
public:
    // The GL texture of `texture` as it is now; the plain white one for a destroyed texture.
    GLuint Get(const engine::Texture2D& texture);
    // A 1 x 1 opaque white texture, for surfaces without one.
    GLuint White();
    // Forgets textures that are gone.
    void Sweep();

private:
    struct Entry {
        std::shared_ptr<engine::Object*> token;
        GlTexture name;
        std::uint64_t version = 0;
    };
    std::unordered_map<const engine::Texture2D*, Entry> _entries;
    GlTexture _white;
};

}  // namespace render
