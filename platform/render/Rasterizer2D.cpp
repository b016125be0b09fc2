/*
 * Draws quads on the CPU by finding the pixels they cover, sampling the texture at each pixel
 * centre and blending the tinted result over the target. Draw handles upright rectangles, where
 * columns and rows sample independently, so it works out the taps of each axis once. DrawTurned
 * has to take every pixel back into the rectangle's own space instead. Both cut the quad with
 * Covered and end in BlendPixel, which expects colour not yet multiplied by alpha.
 */
#include "render/Rasterizer2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {
namespace {

// The first and one past the last pixel whose centre lies in [from, from + length), clipped.
std::pair<int, int> Span(float from, float length, int size) {
    // Pixel p has its centre at p + 0.5, hence the half. From 2.5 with length 3 gives pixels 2, 3
    // and 4, and a neighbour starting at 5.5 begins with pixel 5, so the two neither overlap nor
    // leave a gap. Off the target the end can come out below the start, which callers must take as
    // empty.
    const int first = static_cast<int>(std::ceil(from - 0.5f));
    const int end = static_cast<int>(std::ceil(from + length - 0.5f));
    return {std::max(first, 0), std::min(end, size)};
}

// The pixels a quad covers on the target: [x0, x1) by [y0, y1), inside its clip when it has one.
struct PixelBox {
    // Covered fills these by position and the callers unpack them in the same order, both x before
    // both y, so reordering the fields would silently swap the bounds.
    int x0, x1, y0, y1;
};

PixelBox Covered(const Framebuffer& target, const Quad& quad) {
    auto [x0, x1] = Span(quad.rect.x, quad.rect.width, target.Width());
    auto [y0, y1] = Span(quad.rect.y, quad.rect.height, target.Height());
    if (quad.clip) {
        const auto [cx0, cx1] = Span(quad.clip->x, quad.clip->width, target.Width());
        const auto [cy0, cy1] = Span(quad.clip->y, quad.clip->height, target.Height());
        // The clip only narrows the pixel range. Sampling still works from the quad's own
        // rectangle, so the texture does not shift when its edge is cut.
        x0 = std::max(x0, cx0), x1 = std::min(x1, cx1);
        y0 = std::max(y0, cy0), y1 = std::min(y1, cy1);
    }
    return {x0, x1, y0, y1};
}

std::uint8_t Blend(std::uint8_t dst, float src, float alpha) {
    const float v = src * alpha + (static_cast<float>(dst) / 255.0f) * (1.0f - alpha);
    // Clamped first, as a tint above 1 could push the value past what a byte holds; the added 0.5
    // rounds to nearest. White at alpha 0.5 over 0 gives 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Where each pixel along one axis samples the texture: two neighbouring texels and the weight
// of the second. Drawn at its own size (one texel a pixel) a quad takes the texel under each pixel
// centre as it is; scaled, it blends the two texels nearest to the centre's place. Both are kept
// inside the source range and the texture, so a sliced part never bleeds into its neighbour.
struct Tap {
    int first;
    int second;
    float weight;
};

std::vector<Tap> TexelMap(int first, int end, float rectFrom, float rectLength, float srcFrom,
                          float srcLength, int textureSize) {
    const int lo = std::clamp(static_cast<int>(std::floor(srcFrom)), 0, textureSize - 1);
    // Both limits are inclusive: a source from 2.5 with length 3 touches texels 2 to 5. Using `lo`
    // as the lower bound keeps the range at one texel or more even for an empty source, and
    // std::clamp needs its limits in order.
    const int hi = std::clamp(static_cast<int>(std::ceil(srcFrom + srcLength)) - 1, lo, textureSize - 1);
    const bool exact = std::fabs(rectLength - srcLength) < 1e-3f;
    std::vector<Tap> map;
    map.reserve(static_cast<std::size_t>(std::max(end - first, 0)));
    for (int p = first; p < end; ++p) {
        const float u = (static_cast<float>(p) + 0.5f - rectFrom) / rectLength;
        if (exact) {
            const int t = std::clamp(static_cast<int>(std::floor(srcFrom + u * srcLength)), lo, hi);
            map.push_back({t, t, 0});
            continue;
        }
        // Texel centres also lie at half positions, so the half is taken off to count from
        // centres. With 4 texels over 8 pixels from 0, pixel 3 lands at 1.25: texels 1 and 2, the
        // second weighing 0.25. Pixel 0 lands at -0.25, where both texels clamp to 0 and the
        // weight no longer matters.
        const float at = srcFrom + u * srcLength - 0.5f;
        const float base = std::floor(at);
        const int t = static_cast<int>(base);
        map.push_back({std::clamp(t, lo, hi), std::clamp(t + 1, lo, hi), at - base});
    }
    return map;
}

// The texel at `t` with its colour multiplied by its alpha.
glm::vec4 Premultiplied(const std::uint8_t* t, std::size_t bpp) {
    // Only four-byte texels carry alpha; others count as opaque.
    const float a = bpp == 4 ? static_cast<float>(t[3]) / 255.0f : 1.0f;
    return {static_cast<float>(t[0]) / 255.0f * a, static_cast<float>(t[1]) / 255.0f * a,
            static_cast<float>(t[2]) / 255.0f * a, a};
}

// Four neighbouring texels, premultiplied: the lower row's left and right, then the upper row's.
using TexelSquare = std::array<glm::vec4, 4>;

// Blends the bilinear mix of four texels (weights `wx` across, `wy` up) over `dst`, tinted; the
// mix is taken premultiplied so that clear texels add no colour.
void BlendMix(engine::Color32& dst, const TexelSquare& t, float wx, float wy, glm::vec4 tint) {
    const glm::vec4 bottom = t[0] + (t[1] - t[0]) * wx;
    const glm::vec4 top = t[2] + (t[3] - t[2]) * wx;
    const glm::vec4 c = bottom + (top - bottom) * wy;
    // Nothing to draw, and the division below needs an alpha above zero.
    if (c.a <= 0) return;
    // BlendPixel multiplies by alpha itself, so the mix is divided by it first. Halfway between
    // opaque red and a clear texel the mix is red 0.5 at alpha 0.5, which becomes full red at
    // alpha 0.5 rather than a darkened red.
    Rasterizer2D::BlendPixel(dst, glm::vec4(c.r / c.a, c.g / c.a, c.b / c.a, c.a) * tint);
}

}  // namespace

void Rasterizer2D::BlendPixel(engine::Color32& dst, glm::vec4 src) {
    const float a = std::clamp(src.a, 0.0f, 1.0f);
    if (a <= 0) return;
    dst.r = Blend(dst.r, src.r, a);
    dst.g = Blend(dst.g, src.g, a);
    dst.b = Blend(dst.b, src.b, a);
    // Alpha accumulates instead of being mixed like a colour: an opaque pixel stays at 255
    // whatever is drawn over it.
    dst.a = static_cast<std::uint8_t>(
        std::clamp(a + (static_cast<float>(dst.a) / 255.0f) * (1.0f - a), 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Rasterizer2D::Draw(Framebuffer& target, const Quad& quad) {
    // Written as a negated comparison so that NaN sizes are refused too; TexelMap divides by these
    // lengths.
    if (!(quad.rect.width > 0) || !(quad.rect.height > 0) || quad.color.a <= 0) return;
    const auto [x0, x1, y0, y1] = Covered(target, quad);
    if (x0 >= x1 || y0 >= y1) return;

    if (!quad.texture) {
        for (int y = y0; y < y1; ++y) {
            auto row = target.Row(y);
            for (int x = x0; x < x1; ++x) BlendPixel(row[static_cast<std::size_t>(x)], quad.color);
        }
        return;
    }

    const engine::Texture2D& texture = *quad.texture;
    const std::span<const std::uint8_t> texels = texture.GpuData();
    // TexelMap clamps to size - 1, so it needs a texture of at least one texel each way.
    if (texels.empty() || texture.Width() <= 0 || texture.Height() <= 0) return;
    const auto bpp = static_cast<std::size_t>(engine::BytesPerPixel(texture.Format()));
    const auto texWidth = static_cast<std::size_t>(texture.Width());
    const std::vector<Tap> columns =
        TexelMap(x0, x1, quad.rect.x, quad.rect.width, quad.source.x, quad.source.width, texture.Width());
    const std::vector<Tap> rows =
        TexelMap(y0, y1, quad.rect.y, quad.rect.height, quad.source.y, quad.source.height, texture.Height());
    // Rows are read as tightly packed, with row 0 the bottom one, matching the source rectangle's
    // origin.
    const std::size_t stride = texWidth * bpp;
    for (int y = y0; y < y1; ++y) {
        auto row = target.Row(y);
        const Tap& ty = rows[static_cast<std::size_t>(y - y0)];
        const std::uint8_t* below = texels.data() + static_cast<std::size_t>(ty.first) * stride;
        const std::uint8_t* above = texels.data() + static_cast<std::size_t>(ty.second) * stride;
        for (int x = x0; x < x1; ++x) {
            const Tap& tx = columns[static_cast<std::size_t>(x - x0)];
            const std::size_t left = static_cast<std::size_t>(tx.first) * bpp;
            const std::size_t right = static_cast<std::size_t>(tx.second) * bpp;
            // Both taps sit exactly on a texel, so its colour is used directly, without
            // multiplying by alpha and dividing again. When only one axis is scaled, the mix below
            // runs with a zero weight on the other.
            if (tx.weight <= 0 && ty.weight <= 0) {
                const std::uint8_t* t = below + left;
                const float a = bpp == 4 ? static_cast<float>(t[3]) / 255.0f : 1.0f;
                const glm::vec4 c{static_cast<float>(t[0]) / 255.0f, static_cast<float>(t[1]) / 255.0f,
                                  static_cast<float>(t[2]) / 255.0f, a};
                BlendPixel(row[static_cast<std::size_t>(x)], c * quad.color);
                continue;
            }
            BlendMix(row[static_cast<std::size_t>(x)],
                     {Premultiplied(below + left, bpp), Premultiplied(below + right, bpp),
                      Premultiplied(above + left, bpp), Premultiplied(above + right, bpp)},
                     tx.weight, ty.weight, quad.color);
        }
    }
}

void Rasterizer2D::DrawTurned(Framebuffer& target, const Quad& quad, const glm::mat4& toLocal,
                              engine::Rect local) {
    if (!quad.texture || !(local.width > 0) || !(local.height > 0) || quad.color.a <= 0) return;
    const engine::Texture2D& texture = *quad.texture;
    const std::span<const std::uint8_t> texels = texture.GpuData();
    if (texels.empty() || texture.Width() <= 0 || texture.Height() <= 0) return;
    const auto [x0, x1, y0, y1] = Covered(target, quad);
    const auto bpp = static_cast<std::size_t>(engine::BytesPerPixel(texture.Format()));
    const std::size_t stride = static_cast<std::size_t>(texture.Width()) * bpp;
    const engine::Rect src = quad.source;
    // The same inclusive texel limits as in TexelMap, for both axes.
    const int loX = std::clamp(static_cast<int>(std::floor(src.x)), 0, texture.Width() - 1);
    const int hiX = std::clamp(static_cast<int>(std::ceil(src.x + src.width)) - 1, loX, texture.Width() - 1);
    const int loY = std::clamp(static_cast<int>(std::floor(src.y)), 0, texture.Height() - 1);
    const int hiY =
        std::clamp(static_cast<int>(std::ceil(src.y + src.height)) - 1, loY, texture.Height() - 1);
    const auto at = [&](int x, int y) {
        return Premultiplied(
            texels.data() + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * bpp, bpp);
    };
    for (int y = y0; y < y1; ++y) {
        auto row = target.Row(y);
        for (int x = x0; x < x1; ++x) {
            // The pixel's centre is what gets tested and sampled. The result's w is ignored, so
            // `toLocal` has to be affine.
            const glm::vec4 p =
                toLocal * glm::vec4(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0, 1);
            const float u = (p.x - local.x) / local.width;
            const float v = (p.y - local.y) / local.height;
            // The left and bottom edges belong to the rectangle, the right and top ones do not.
            // `quad.rect` only bounds the search; this test gives the turned shape.
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            const float tx = src.x + u * src.width - 0.5f;
            const float ty = src.y + v * src.height - 0.5f;
            const float fx = std::floor(tx), fy = std::floor(ty);
            const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
            const int xa = std::clamp(ix, loX, hiX), xb = std::clamp(ix + 1, loX, hiX);
            const int ya = std::clamp(iy, loY, hiY), yb = std::clamp(iy + 1, loY, hiY);
            // The order TexelSquare expects: lower left, lower right, upper left, upper right.
            BlendMix(row[static_cast<std::size_t>(x)], {at(xa, ya), at(xb, ya), at(xa, yb), at(xb, yb)},
                     tx - fx, ty - fy, quad.color);
        }
    }
}

}  // namespace render
