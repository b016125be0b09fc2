#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/Texture2D.h"

namespace image_test {

// A texture of `w` x `h` whose pixel (x, y) is `pixel(x, y)` (alpha dropped for RGB24).
template <typename F>
std::shared_ptr<engine::Texture2D> MakeTexture(int w, int h, engine::TextureFormat format, F pixel) {
    auto texture = engine::Texture2D::Create(w, h, format, false);
    std::vector<engine::Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(pixel(x, y));
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

// Random pixels from a fixed seed.
inline std::shared_ptr<engine::Texture2D> NoiseTexture(int w, int h, engine::TextureFormat format,
                                                       unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    return MakeTexture(w, h, format, [&](int, int) {
        const auto b = [&] { return static_cast<std::uint8_t>(byte(random)); };
        return engine::Color32{b(), b(), b(), b()};
    });
}

}  // namespace image_test
