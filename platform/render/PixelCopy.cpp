#include "render/PixelCopy.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace render {
namespace {

constexpr float kTolerance = 1.0f / 256;

// `v` as a whole number, if it lies that close to one.
std::optional<int> Whole(float v) {
    const float r = std::round(v);
    if (!std::isfinite(v) || std::abs(v - r) > kTolerance) return std::nullopt;
    return static_cast<int>(r);
}

struct Corner {
    glm::ivec2 pixel;  // in the target
    glm::vec2 texel;   // in the texture, at that pixel
};

}  // namespace

std::optional<PixelCopy> FindPixelCopy(std::span<const glm::vec3> vertices, std::span<const glm::vec2> uv,
                                       std::span<const std::uint32_t> indices, const glm::mat4& matrix,
                                       glm::vec4 uvTransform, glm::ivec4 viewport, int textureWidth,
                                       int textureHeight) {
    if (indices.size() != 6 || textureWidth <= 0 || textureHeight <= 0) return std::nullopt;
    std::array<Corner, 6> corners{};
    float wMin = 0, wMax = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        const std::uint32_t index = indices[i];
        if (index >= vertices.size()) return std::nullopt;
        const glm::vec4 clip = matrix * glm::vec4(vertices[index], 1);
        // In front of the camera and between its planes, so that nothing of it is clipped away.
        if (!(clip.w > 0) || clip.z < -clip.w || clip.z > clip.w) return std::nullopt;
        wMin = i == 0 ? clip.w : std::min(wMin, clip.w);
        wMax = i == 0 ? clip.w : std::max(wMax, clip.w);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 window =
            glm::vec2(viewport.x, viewport.y) + (ndc + 1.0f) * 0.5f * glm::vec2(viewport.z, viewport.w);
        const auto x = Whole(window.x), y = Whole(window.y);
        if (!x || !y) return std::nullopt;
        const glm::vec2 t = index < uv.size() ? uv[index] : glm::vec2(0);
        corners[i] = {{*x, *y},
                      (t * glm::vec2(uvTransform) + glm::vec2(uvTransform.z, uvTransform.w)) *
                          glm::vec2(textureWidth, textureHeight)};
    }
    const int x0 = std::min({corners[0].pixel.x, corners[1].pixel.x, corners[2].pixel.x, corners[3].pixel.x,
                             corners[4].pixel.x, corners[5].pixel.x});
    const int y0 = std::min({corners[0].pixel.y, corners[1].pixel.y, corners[2].pixel.y, corners[3].pixel.y,
                             corners[4].pixel.y, corners[5].pixel.y});
    const int x1 = std::max({corners[0].pixel.x, corners[1].pixel.x, corners[2].pixel.x, corners[3].pixel.x,
                             corners[4].pixel.x, corners[5].pixel.x});
    const int y1 = std::max({corners[0].pixel.y, corners[1].pixel.y, corners[2].pixel.y, corners[3].pixel.y,
                             corners[4].pixel.y, corners[5].pixel.y});
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    // One distance: the perspective divide then interpolates as a flat picture would.
    if ((wMax - wMin) / wMin * static_cast<float>(std::max(x1 - x0, y1 - y0)) > kTolerance)
        return std::nullopt;

    // Every corner of the rectangle, each with one texel; each triangle three of them, the two
    // leaving out opposite corners, so that they split the rectangle along a diagonal.
    std::array<std::optional<glm::vec2>, 4> texels;  // bottom left, bottom right, top left, top right
    std::array<int, 2> missing{};
    for (int triangle = 0; triangle < 2; ++triangle) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            const Corner& c = corners[static_cast<std::size_t>(triangle * 3 + k)];
            if ((c.pixel.x != x0 && c.pixel.x != x1) || (c.pixel.y != y0 && c.pixel.y != y1))
                return std::nullopt;
            const int at = (c.pixel.x == x1 ? 1 : 0) + (c.pixel.y == y1 ? 2 : 0);
            auto& texel = texels[static_cast<std::size_t>(at)];
            if (texel && glm::any(glm::greaterThan(glm::abs(*texel - c.texel), glm::vec2(kTolerance))))
                return std::nullopt;
            texel = c.texel;
            if (seen & (1 << at)) return std::nullopt;
            seen |= 1 << at;
        }
        missing[static_cast<std::size_t>(triangle)] = 15 & ~seen;
    }
    // Opposite corners are 0 and 3, or 1 and 2.
    if ((missing[0] | missing[1]) != 9 && (missing[0] | missing[1]) != 6) return std::nullopt;
    if (!texels[0] || !texels[1] || !texels[2] || !texels[3]) return std::nullopt;

    // Columns follow x alone and rows y alone, one texel a pixel, on whole texels of the texture.
    const glm::vec2 bl = *texels[0], br = *texels[1], tl = *texels[2], tr = *texels[3];
    const auto near = [](float a, float b) { return std::abs(a - b) <= kTolerance; };
    if (!near(bl.x, tl.x) || !near(br.x, tr.x) || !near(bl.y, br.y) || !near(tl.y, tr.y)) return std::nullopt;
    const auto sx0 = Whole(bl.x), sx1 = Whole(br.x), sy0 = Whole(bl.y), sy1 = Whole(tl.y);
    if (!sx0 || !sx1 || !sy0 || !sy1) return std::nullopt;
    if (std::abs(*sx1 - *sx0) != x1 - x0 || std::abs(*sy1 - *sy0) != y1 - y0) return std::nullopt;
    const auto inside = [](int v, int size) { return v >= 0 && v <= size; };
    if (!inside(*sx0, textureWidth) || !inside(*sx1, textureWidth) || !inside(*sy0, textureHeight) ||
        !inside(*sy1, textureHeight))
        return std::nullopt;
    return PixelCopy{x0, y0, x1, y1, *sx0, *sy0, *sx1, *sy1};
}

}  // namespace render
