#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace engine {

// The colour format of a render texture's pixels (8 bits a channel, read back as a Texture2D's
// bytes are laid out).
enum class RenderTextureFormat { ARGB32, RGB24 };

// A picture the renderer draws into: a camera's target, or a texture a material shows. Its
// pixels live with the renderer, which makes them on first use (or at Create) and draws them
// only when they are read or shown (see render::Renderer). Release frees them; the next use
// makes them again, cleared. A depth of 0 means no depth buffer (triangles are drawn in their
// order); 16 or 24 give one.
//
// DestroyAsset marks it gone: it then reports a size of 0 and is never drawn again.
class RenderTexture : public Texture {
public:
    // Throws std::invalid_argument for a size that is not positive or a depth other than 0, 16,
    // 24 or 32.
    RenderTexture(int width, int height, int depth = 0,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 0,
                                                 RenderTextureFormat format = RenderTextureFormat::ARGB32);

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    int Depth() const { return _depth; }
    RenderTextureFormat Format() const { return _format; }

    // Asks for the pixels now (the renderer makes them when it next runs); true unless destroyed.
    bool Create();
    bool IsCreated() const { return _created; }
    // Frees the pixels; the texture can be used again (it is then made anew).
    void Release();
    // Raised by every Release, so that the renderer drops what it made for the texture.
    std::uint64_t Generation() const { return _generation; }

private:
    friend void DestroyAsset(RenderTexture& texture);

    std::string _name;
    int _width;
    int _height;
    int _depth;
    RenderTextureFormat _format;
    bool _created = false;
    std::uint64_t _generation = 0;
};

// Marks the texture gone (see RenderTexture). Destroying twice is harmless; null is ignored.
void DestroyAsset(RenderTexture& texture);
void DestroyAsset(const std::shared_ptr<RenderTexture>& texture);

}  // namespace engine
