// Laying the render of a page's model (RGBA, with transparency) over the page's background (an RGB
// picture) at 1024 x 768, as the cloud scene does for each page. The "Plain" run is the reference
// formula the tests compare with, through the texture's colour reads and writes, for comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>

#include "engine/Texture2D.h"
#include "media/helper/ScreenshotHelper.h"
#include "support/ImageReference.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

std::shared_ptr<engine::Texture2D> Picture(engine::TextureFormat format, unsigned seed) {
    auto texture = engine::Texture2D::Create(kWidth, kHeight, format, false);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : texture->RawData()) b = static_cast<std::uint8_t>(byte(rng));
    return texture;
}

void BM_MergeTextures1024x768(benchmark::State& state) {
    const auto background = Picture(engine::TextureFormat::RGB24, 3);
    const auto overlay = Picture(engine::TextureFormat::ARGB32, 4);
    for (auto _ : state) {
        auto out = vexo::helper::ScreenshotHelper::MergeTextures(*background, *overlay);
        benchmark::DoNotOptimize(out->RawData().data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_MergeTextures1024x768Rgba(benchmark::State& state) {
    const auto background = Picture(engine::TextureFormat::RGBA32, 5);
    const auto overlay = Picture(engine::TextureFormat::RGBA32, 6);
    for (auto _ : state) {
        auto out = vexo::helper::ScreenshotHelper::MergeTextures(*background, *overlay);
        benchmark::DoNotOptimize(out->RawData().data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_MergeTextures1024x768Plain(benchmark::State& state) {
    const auto background = Picture(engine::TextureFormat::RGB24, 3);
    const auto overlay = Picture(engine::TextureFormat::ARGB32, 4);
    for (auto _ : state) {
        auto out = testing_support::PlainMerge(*background, *overlay);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

}  // namespace

BENCHMARK(BM_MergeTextures1024x768)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeTextures1024x768Rgba)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeTextures1024x768Plain)->Unit(benchmark::kMillisecond);
