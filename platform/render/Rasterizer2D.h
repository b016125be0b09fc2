#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/Texture2D.h"
#include "render/Framebuffer.h"
#include "render/Quad.h"

namespace render {

// Draws screen-space quads, the UI's images and sprites, with "over" alpha blending.
// A quad covers the pixels whose centres lie inside its rectangle. A textured quad drawn at the
// size of its source takes the texel under each pixel centre as it is; scaled along an axis it
// is sampled bilinearly along it (alpha-weighted, so clear texels leave no dark fringe), kept
// inside its source rectangle; the texture's pixels are
// read as the renderer sees them, readable or not. A destroyed texture draws nothing. A clip
// rectangle keeps the quad to the pixels whose centres lie inside it.
class Rasterizer2D {
public:
    static void Draw(Framebuffer& target, const Quad& quad);
    // Draws the quad's texture (sampled bilinearly) over a turned rectangle: `toLocal` takes a
    // framebuffer point into the rectangle's own space, where it covers `local`; `quad.rect` is
    // its bounds on the framebuffer. Pixels whose centres fall outside the turned rectangle, or
    // outside the clip, are left as they are. A quad without a texture draws nothing.
    static void DrawTurned(Framebuffer& target, const Quad& quad, const glm::mat4& toLocal,
                           engine::Rect local);
    // Blends `color` (0..1 a channel, its alpha the weight) over one pixel, as Draw does.
    static void BlendPixel(engine::Color32& pixel, glm::vec4 color);
};

}  // namespace render
