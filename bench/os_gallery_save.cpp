// Saving a 1280 x 720 picture to the gallery as the picture preview does: the PNG encoding alone,
// and the main thread's share of a whole save (the call, then the frames until the callback
// comes, without the time spent waiting for a worker), for a drawn picture (flat areas and soft
// shading, as a screenshot of a scene) and a noisy camera-like one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "BenchEngine.h"
#include "engine/Engine.h"
#include "engine/Texture2D.h"
#include "os/Gallery.h"

namespace {

using bench_support::DataFolder;
using Clock = std::chrono::steady_clock;

std::shared_ptr<engine::Texture2D> Picture(bool noisy) {
    constexpr int width = 1280;
    constexpr int height = 720;
    auto texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, false);
    const auto pixels = texture->RawData();
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> noise(noisy ? -24 : 0, noisy ? 24 : 0);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool panel = x > 400 && x < 880 && y > 200 && y < 520;
            const double shade = 0.5 + 0.5 * std::sin(x / 150.0) * std::cos(y / 110.0);
            const int base[3] = {panel ? 250 : static_cast<int>(90 + 100 * shade), panel ? 200 : 140,
                                 panel ? 60 : static_cast<int>(210 - 90 * shade)};
            for (const int c : base) {
                const int level = noisy ? c + noise(rng) : (c / 4) * 4;
                pixels[i++] = static_cast<std::uint8_t>(std::clamp(level, 0, 255));
            }
        }
    }
    texture->Apply();
    return texture;
}

void BM_GalleryPngEncode1280x720(benchmark::State& state) {
    const auto picture = Picture(state.range(0) != 0);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto png = picture->EncodeToPNG();
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
    state.SetLabel(state.range(0) ? "noisy" : "drawn");
}
BENCHMARK(BM_GalleryPngEncode1280x720)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GallerySaveMainThread1280x720(benchmark::State& state) {
    DataFolder data;
    const auto engine = bench_support::MakeEngine(data);
    const auto picture = Picture(state.range(0) != 0);
    for (auto _ : state) {
        bool done = false;
        bool success = false;
        std::string path;
        const auto start = Clock::now();
        os::Gallery::SaveImageToGallery(*picture, "Vexo", "pic", [&](bool ok, const std::string& at) {
            done = true;
            success = ok;
            path = at;
        });
        Clock::duration main = Clock::now() - start;
        while (!done) {
            if (engine->ExternalWorkPending()) engine->WaitForWorkers(50);
            const auto frame = Clock::now();
            engine->Step();
            main += Clock::now() - frame;
        }
        state.SetIterationTime(std::chrono::duration<double>(main).count());
        if (!success) {
            state.SkipWithError("the gallery did not keep the picture");
            break;
        }
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    state.SetLabel(state.range(0) ? "noisy" : "drawn");
}
// A fixed count: the main thread's share is small, and the benchmark would otherwise run saves
// until that share summed to its minimum time.
BENCHMARK(BM_GallerySaveMainThread1280x720)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

}  // namespace
