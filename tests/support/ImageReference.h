#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Texture2D.h"

namespace testing_support {

// The picture operations of the screenshot helper written out step by step, pixel by pixel, in the
// plain single-precision formulas: the references the fast paths must match bit for bit, and what
// the benchmarks compare them with. Header only, so the benchmarks can use them without the test
// libraries. Pixels are returned row by row from the bottom, as GetPixels32 gives them.

// The centred crop with bilinear resampling, straight from the source's 8-bit pixels.
inline std::vector<engine::Color32> PlainResampleAndCrop(const engine::Texture2D& source, int tw, int th) {
    const int sw = source.Width(), sh = source.Height();
    const float sourceAspect = static_cast<float>(sw) / static_cast<float>(sh);
    const float targetAspect = static_cast<float>(tw) / static_cast<float>(th);
    float scale;
    int cropX = 0, cropY = 0;
    if (sourceAspect > targetAspect) {
        scale = static_cast<float>(th) / static_cast<float>(sh);
        cropX = static_cast<int>((static_cast<float>(sw) - targetAspect * static_cast<float>(sh)) * 0.5f);
    } else {
        scale = static_cast<float>(tw) / static_cast<float>(sw);
        cropY = static_cast<int>((static_cast<float>(sh) - static_cast<float>(sw) / targetAspect) * 0.5f);
    }
    const std::vector<engine::Color32> pixels = source.GetPixels32();
    const auto p = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * sw + x)]; };
    std::vector<engine::Color32> out(static_cast<std::size_t>(tw * th));
    for (int y = 0; y < th; ++y) {
        for (int x = 0; x < tw; ++x) {
            float sx = static_cast<float>(cropX) + static_cast<float>(x) / scale;
            float sy = static_cast<float>(cropY) + static_cast<float>(y) / scale;
            int x0 = static_cast<int>(sx);
            if (x0 >= sw) x0 = sw - 1, sx = static_cast<float>(sw - 1);
            const float fx = sx - static_cast<float>(x0);
            const int x1 = std::min(x0 + 1, sw - 1);
            int y0 = static_cast<int>(sy);
            if (y0 >= sh) y0 = sh - 1, sy = static_cast<float>(sh - 1);
            const float fy = sy - static_cast<float>(y0);
            const int y1 = std::min(y0 + 1, sh - 1);
            const auto channel = [&](std::uint8_t engine::Color32::*c) {
                const float v = (1 - fy) * (1 - fx) * static_cast<float>(p(x0, y0).*c) +
                                fy * (1 - fx) * static_cast<float>(p(x0, y1).*c) +
                                (1 - fy) * fx * static_cast<float>(p(x1, y0).*c) +
                                fy * fx * static_cast<float>(p(x1, y1).*c);
                return static_cast<std::uint8_t>(static_cast<int>(v));
            };
            out[static_cast<std::size_t>(y * tw + x)] = {
                channel(&engine::Color32::r), channel(&engine::Color32::g), channel(&engine::Color32::b),
                channel(&engine::Color32::a)};
        }
    }
    return out;
}

// The merge through the texture's colour reads and writes. The overlay takes part where
// x >= bw - ow and y >= bh - oh and is read there shifted into its own bounds (its top-right corner
// on the background's); with equal sizes that is the same pixel.
inline std::vector<engine::Color32> PlainMerge(const engine::Texture2D& background,
                                               const engine::Texture2D& overlay) {
    const int bw = background.Width(), bh = background.Height();
    const int ow = overlay.Width(), oh = overlay.Height();
    const std::vector<glm::vec4> b = background.GetPixels();
    const std::vector<glm::vec4> o = overlay.GetPixels();
    std::vector<glm::vec4> merged(b.size());
    for (int x = 0; x < bw; ++x) {
        for (int y = 0; y < bh; ++y) {
            const glm::vec4 bg = b[static_cast<std::size_t>(y * bw + x)];
            glm::vec4 ov{0, 0, 0, 0};
            if (x >= bw - ow && y >= bh - oh)
                ov = o[static_cast<std::size_t>((y - (bh - oh)) * ow + (x - (bw - ow)))];
            const glm::vec3 rgb = glm::vec3(bg) * (1 - ov.a) + glm::vec3(ov);
            merged[static_cast<std::size_t>(y * bw + x)] = glm::vec4(rgb, 1);
        }
    }
    engine::Texture2D result(bw, bh);
    result.SetPixels(merged);
    return result.GetPixels32();
}

}  // namespace testing_support
