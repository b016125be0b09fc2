#pragma once

#include "render/Framebuffer.h"
#include "render/Quad.h"

namespace render {

// Draws screen-space quads, the UI's images and sprites, with "over" alpha blending.
// A quad covers the pixels whose centres lie inside its rectangle. A textured quad takes the
// texel nearest to each pixel centre, kept inside its source rectangle; the texture's pixels are
// read as the renderer sees them, readable or not. A destroyed texture draws nothing. A clip
// rectangle keeps the quad to the pixels whose centres lie inside it.
class Rasterizer2D {
public:
    static void Draw(Framebuffer& target, const Quad& quad);
};

}  // namespace render
