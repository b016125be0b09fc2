#pragma once

#include "render/GlHandle.h"

namespace render {

// A framebuffer object with a colour texture (RGBA8 or RGB8) and, when asked, a depth buffer.
// Needs the context current.
class GlTarget {
public:
    // Throws RenderUnavailableError when the driver cannot draw into it.
    GlTarget(int width, int height, bool rgb, bool depth);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool HasDepth() const { return static_cast<bool>(_depth); }
    GLuint Framebuffer() const { return _framebuffer.Get(); }
    GLuint ColorTexture() const { return _color.Get(); }
    void Bind() const;

private:
    int _width;
    int _height;
    GlTexture _color;
    GlRenderbuffer _depth;
    GlFramebuffer _framebuffer;
};

}  // namespace render
