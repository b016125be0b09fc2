/*
 * Keeps one OpenGL texture for each engine texture and returns its name, uploading pixels only
 * when the content version has changed. White stands in for textures that are gone or empty. These
 * calls need a current OpenGL context, and Get changes the texture binding.
 */
#include "render/TextureCache.h"

#include <cstdint>

namespace render {

GLuint TextureCache::White() {
    if (!_white) {
        GLuint name = 0;
        glGenTextures(1, &name);
        _white = GlTexture(name);
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // The default minifying filter reads mipmaps, and without them this one-level texture
        // would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return _white.Get();
}

GLuint TextureCache::Get(const engine::Texture2D& texture) {
    // This path binds a texture only when White makes it, so callers cannot count on the returned
    // name being bound.
    if (!texture.IsAlive() || texture.Width() == 0 || texture.Height() == 0) return White();
    Entry& entry = _entries[&texture];
    if (entry.token != texture.Token()) {
        // New, or another texture at the address of one that is gone.
        GLuint name = 0;
        glGenTextures(1, &name);
        entry.name = GlTexture(name);
        entry.token = texture.Token();
        // Any version other than the current one forces the upload below.
        entry.version = texture.ContentVersion() + 1;
    }
    glBindTexture(GL_TEXTURE_2D, entry.name.Get());
    const bool mips = texture.MipmapCount() > 1;
    if (entry.version != texture.ContentVersion()) {
        const bool rgb = texture.Format() == engine::TextureFormat::RGB24;
        // RGB24 rows are not padded: 5 pixels take 15 bytes, where the default alignment of 4
        // would step 16.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, rgb ? GL_RGB8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                     rgb ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, texture.GpuData().data());
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        entry.version = texture.ContentVersion();
    }
    // Set on each call, so a changed wrap mode takes effect without a new upload.
    const GLint wrap = texture.WrapMode() == engine::TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return entry.name.Get();
}

void TextureCache::Sweep() {
    std::erase_if(_entries, [](const auto& e) { return !*e.second.token; });
}

}  // namespace render
