// Cutting a picture to the greeting card's 1024 x 768 by a centred crop with bilinear resampling:
// a 1920 x 1080 screen capture (the sides cut off) and a 2048 x 1536 picture (same aspect, halved).
// The "Plain" runs are the same arithmetic written pixel by pixel over the source's colours, for
// comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/Texture2D.h"
#include "media/helper/ScreenshotHelper.h"

namespace {

std::shared_ptr<engine::Texture2D> Picture(int width, int height, engine::TextureFormat format) {
    auto texture = engine::Texture2D::Create(width, height, format, false);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : texture->RawData()) b = static_cast<std::uint8_t>(byte(rng));
    return texture;
}

std::vector<engine::Color32> Plain(const engine::Texture2D& source, int tw, int th) {
    const int sw = source.Width(), sh = source.Height();
    const float sa = static_cast<float>(sw) / static_cast<float>(sh);
    const float ta = static_cast<float>(tw) / static_cast<float>(th);
    float scale;
    int cropX = 0, cropY = 0;
    if (sa > ta) {
        scale = static_cast<float>(th) / static_cast<float>(sh);
        cropX = static_cast<int>((static_cast<float>(sw) - ta * static_cast<float>(sh)) * 0.5f);
    } else {
        scale = static_cast<float>(tw) / static_cast<float>(sw);
        cropY = static_cast<int>((static_cast<float>(sh) - static_cast<float>(sw) / ta) * 0.5f);
    }
    const std::vector<engine::Color32> p = source.GetPixels32();
    std::vector<engine::Color32> out(static_cast<std::size_t>(tw * th));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            float sx = static_cast<float>(cropX) + static_cast<float>(x) / scale;
            float sy = static_cast<float>(cropY) + static_cast<float>(y) / scale;
            int x0 = static_cast<int>(sx);
            if (x0 >= sw) x0 = sw - 1, sx = static_cast<float>(sw - 1);
            int y0 = static_cast<int>(sy);
            if (y0 >= sh) y0 = sh - 1, sy = static_cast<float>(sh - 1);
            const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
            const int x1 = std::min(x0 + 1, sw - 1), y1 = std::min(y0 + 1, sh - 1);
            const auto& c00 = p[static_cast<std::size_t>(y0 * sw + x0)];
            const auto& c01 = p[static_cast<std::size_t>(y1 * sw + x0)];
            const auto& c10 = p[static_cast<std::size_t>(y0 * sw + x1)];
            const auto& c11 = p[static_cast<std::size_t>(y1 * sw + x1)];
            const auto ch = [&](std::uint8_t engine::Color32::*c) {
                return static_cast<std::uint8_t>(static_cast<int>(
                    (1 - fy) * (1 - fx) * static_cast<float>(c00.*c) +
                    fy * (1 - fx) * static_cast<float>(c01.*c) + (1 - fy) * fx * static_cast<float>(c10.*c) +
                    fy * fx * static_cast<float>(c11.*c)));
            };
            out[static_cast<std::size_t>(y * tw + x)] = {ch(&engine::Color32::r), ch(&engine::Color32::g),
                                                         ch(&engine::Color32::b), ch(&engine::Color32::a)};
        }
    return out;
}

void Run(benchmark::State& state, int width, int height, engine::TextureFormat format) {
    const auto source = Picture(width, height, format);
    for (auto _ : state) {
        auto out = vexo::helper::ScreenshotHelper::ResampleAndCrop(*source, 1024, 768);
        benchmark::DoNotOptimize(out->RawData().data());
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 768);
}

void RunPlain(benchmark::State& state, int width, int height, engine::TextureFormat format) {
    const auto source = Picture(width, height, format);
    for (auto _ : state) {
        auto out = Plain(*source, 1024, 768);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 768);
}

void BM_ResampleAndCrop1920x1080Rgb(benchmark::State& state) {
    Run(state, 1920, 1080, engine::TextureFormat::RGB24);
}
void BM_ResampleAndCrop1920x1080Rgba(benchmark::State& state) {
    Run(state, 1920, 1080, engine::TextureFormat::RGBA32);
}
void BM_ResampleAndCrop2048x1536Rgb(benchmark::State& state) {
    Run(state, 2048, 1536, engine::TextureFormat::RGB24);
}
void BM_ResampleAndCrop2048x1536Rgba(benchmark::State& state) {
    Run(state, 2048, 1536, engine::TextureFormat::RGBA32);
}
void BM_ResampleAndCrop1920x1080RgbPlain(benchmark::State& state) {
    RunPlain(state, 1920, 1080, engine::TextureFormat::RGB24);
}
void BM_ResampleAndCrop2048x1536RgbPlain(benchmark::State& state) {
    RunPlain(state, 2048, 1536, engine::TextureFormat::RGB24);
}

}  // namespace

BENCHMARK(BM_ResampleAndCrop1920x1080Rgb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleAndCrop1920x1080Rgba)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleAndCrop2048x1536Rgb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleAndCrop2048x1536Rgba)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleAndCrop1920x1080RgbPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleAndCrop2048x1536RgbPlain)->Unit(benchmark::kMillisecond);
