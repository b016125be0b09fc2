// Cutting a picture to the greeting card's 1024 x 768 by a centred crop with bilinear resampling:
// a 1920 x 1080 screen capture (the sides cut off) and a 2048 x 1536 picture (same aspect, halved).
// The "Plain" runs are the reference formula the tests compare with, written pixel by pixel over
// the source's colours, for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/Texture2D.h"
#include "media/helper/ScreenshotHelper.h"
#include "support/ImageReference.h"

namespace {

std::shared_ptr<engine::Texture2D> Picture(int width, int height, engine::TextureFormat format) {
    auto texture = engine::Texture2D::Create(width, height, format, false);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : texture->RawData()) b = static_cast<std::uint8_t>(byte(rng));
    return texture;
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
        auto out = testing_support::PlainResampleAndCrop(*source, 1024, 768);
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
