#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <glm/glm.hpp>

namespace render {

// Where a surface shows a texture pixel for pixel: the target's pixels [x0, x1) x [y0, y1) and
// the texture's pixels under them, edge for edge (texel column sx0 at x0 and sx1 at x1, so that
// sx0 > sx1 shows it mirrored; the same for rows).
struct PixelCopy {
    int x0, y0, x1, y1;
    int sx0, sy0, sx1, sy1;
    bool operator==(const PixelCopy&) const = default;
};

// Whether the two triangles `indices` of `vertices` (texture coordinates `uv`, transformed by
// `uvTransform`: scale xy, offset zw), drawn with `matrix` (model, view and projection) into
// `viewport` (x, y, width, height in pixels), cover one rectangle of whole pixels on which a
// texture of `textureWidth` x `textureHeight` lands without scaling, at most mirrored: every
// pixel centre on a texel centre, inside the texture, wholly between the near and far planes and
// at one distance (so that perspective bends nothing). Drawn with linear filtering, such a
// surface shows the texels themselves, so copying them gives the same pixels. Positions are
// matched to within 1/256 of a pixel, finer than rasterisers place a vertex.
std::optional<PixelCopy> FindPixelCopy(std::span<const glm::vec3> vertices, std::span<const glm::vec2> uv,
                                       std::span<const std::uint32_t> indices, const glm::mat4& matrix,
                                       glm::vec4 uvTransform, glm::ivec4 viewport, int textureWidth,
                                       int textureHeight);

}  // namespace render
