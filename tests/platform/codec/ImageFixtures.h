#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "codec/Image.h"

namespace codec_test {

// A smooth picture that changes across and down (so a picture read upside down differs), with
// alpha varying too for RGBA32.
inline codec::Image Gradient(int width, int height, codec::PixelFormat format) {
    codec::Image img{width, height, format, {}};
    const int bpp = codec::BytesPerPixel(format);
    img.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bpp);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            img.pixels[i++] = static_cast<std::uint8_t>(255 * x / std::max(1, width - 1));
            img.pixels[i++] = static_cast<std::uint8_t>(255 * y / std::max(1, height - 1));
            img.pixels[i++] = static_cast<std::uint8_t>(128 + 100 * std::sin((x + y) / 20.0));
            if (bpp == 4)
                img.pixels[i++] = static_cast<std::uint8_t>(255 - 200 * y / std::max(1, height - 1));
        }
    }
    return img;
}

// Uniformly random pixels (any value in every channel), reproducible from the seed.
inline codec::Image Noise(int width, int height, codec::PixelFormat format, unsigned seed) {
    codec::Image img{width, height, format, {}};
    img.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                      codec::BytesPerPixel(format));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& p : img.pixels) p = static_cast<std::uint8_t>(byte(rng));
    return img;
}

// Peak signal-to-noise ratio in dB over the RGB channels of two same-sized pictures (alpha ignored).
inline double PsnrRgb(const codec::Image& a, const codec::Image& b) {
    const int bppA = codec::BytesPerPixel(a.format);
    const int bppB = codec::BytesPerPixel(b.format);
    const std::size_t pixels = static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height);
    double squared = 0.0;
    for (std::size_t p = 0; p < pixels; ++p) {
        for (int c = 0; c < 3; ++c) {
            const double d =
                static_cast<double>(a.pixels[p * bppA + c]) - static_cast<double>(b.pixels[p * bppB + c]);
            squared += d * d;
        }
    }
    const double mse = squared / static_cast<double>(pixels * 3);
    return mse == 0.0 ? std::numeric_limits<double>::infinity() : 10.0 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace codec_test
