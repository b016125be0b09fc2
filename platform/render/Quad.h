#pragma once

#include <optional>

#include <glm/vec4.hpp>

#include "engine/Texture2D.h"
#include "engine/Transform.h"

namespace render {

// An axis-aligned rectangle to draw on a framebuffer: a flat colour, or the part of a texture
// given by `source` (texture pixels, origin at its bottom left) stretched over it and tinted.
struct Quad {
    // Framebuffer pixels, origin at the bottom left.
    engine::Rect rect;
    // Multiplies the texture's colour (or is the colour without a texture); its alpha blends.
    glm::vec4 color{1, 1, 1, 1};
    // Nothing: a flat colour. The texture must outlive the draw.
    const engine::Texture2D* texture = nullptr;
    engine::Rect source;
    // Framebuffer pixels whose centres lie outside this rectangle are left as they are (the
    // texture keeps its place: clipping cuts the quad, it does not squeeze it).
    std::optional<engine::Rect> clip;
};

// The quad of a UI graphic: its transform's world rectangle in its colour, faded by `alpha` and
// clipped to `clip`, without a texture yet.
inline Quad GraphicQuad(const engine::Transform& transform, glm::vec4 color, float alpha,
                        const std::optional<engine::Rect>& clip) {
    Quad quad;
    quad.clip = clip;
    quad.rect = transform.WorldRect();
    quad.color = color;
    quad.color.a *= alpha;
    return quad;
}

}  // namespace render
