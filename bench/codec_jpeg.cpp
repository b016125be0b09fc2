// Encoding a captured picture (a page photographed by the AR camera) to JPEG at the default
// quality: the encoder alone on the codec's top-down rows, and a texture's JPEG save (its rows
// are bottom-up).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "codec/Image.h"
#include "codec/Jpeg.h"
#include "engine/Texture2D.h"

namespace {

// Photo-like content: smooth shading, hard edges and a little sensor noise.
codec::Image Picture(int width, int height) {
    codec::Image img{width, height, codec::PixelFormat::RGB24, {}};
    // Three bytes per pixel, so 1024 by 731 needs 2,245,632 bytes.
    img.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // The fixed seed makes each call with the same size return the same pixels, so both benchmarks
    // encode equal content.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> noise(-6, 6);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Tiles of 64 by 48 pixels, one in three a box, in diagonal bands: tiles (0,0) and
            // (2,1) sum to 0 and 3 and are boxes, tile (1,1) sums to 2 and is not.
            const bool box = ((x / 64) + (y / 48)) % 3 == 0;
            // Stays between 0 and 1, so outside the boxes red runs from 60 up to 210 and blue from
            // 200 down to 80.
            const double shade = 0.5 + 0.5 * std::sin(x / 90.0) * std::cos(y / 70.0);
            const int base[3] = {static_cast<int>(box ? 220 : 60 + 150 * shade),
                                 static_cast<int>(120 + 80 * shade),
                                 static_cast<int>(box ? 40 : 200 - 120 * shade)};
            // Noise is drawn for each channel on its own; the bases lie within 40 to 220, so the
            // sums stay within 34 to 226.
            for (const int c : base)
                img.pixels[i++] = static_cast<std::uint8_t>(std::clamp(c + noise(rng), 0, 255));
        }
    }
    return img;
}

void BM_JpegEncode1024x731(benchmark::State& state) {
    const codec::Image img = Picture(1024, 731);
    std::size_t jpegSize = 0;
    for (auto _ : state) {
        const auto jpeg = codec::EncodeJpeg(img, 75);
        if (!jpeg) {
            state.SkipWithError("encoding failed");
            break;
        }
        jpegSize = jpeg->size();
        benchmark::DoNotOptimize(jpeg->data());
    }
    state.counters["jpeg_bytes"] = static_cast<double>(jpegSize);
    // Items are pixels, so the reported rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * img.width * img.height);
}
BENCHMARK(BM_JpegEncode1024x731)->Unit(benchmark::kMillisecond);

void BM_TextureEncodeToJpg1024x731(benchmark::State& state) {
    const codec::Image img = Picture(1024, 731);
    auto texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGB24, false);
    // The copy stays outside the loop, so only the JPEG save is timed.
    texture->CopyFromImage(img);
    std::size_t jpegSize = 0;
    for (auto _ : state) {
        const auto jpeg = texture->EncodeToJPG(75);
        if (jpeg.empty()) {
            state.SkipWithError("encoding failed");
            break;
        }
        jpegSize = jpeg.size();
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["jpeg_bytes"] = static_cast<double>(jpegSize);
    state.SetItemsProcessed(state.iterations() * img.width * img.height);
}
BENCHMARK(BM_TextureEncodeToJpg1024x731)->Unit(benchmark::kMillisecond);

}  // namespace
