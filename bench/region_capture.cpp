// One region capture as the show scene makes it: a 1280 x 720 camera frame sampled by the
// capture plane (an 11 x 11 grid over a 0.28 x 0.2 m page held 0.35 m away) into the
// 1024 x 731 render texture, read back into an RGB24 texture, with the frame it runs in.
// "Frame" takes the camera frame as a texture already uploaded; "RenderedVideo" also draws the
// stand-in video (the page in perspective) into its render texture first, as the simulated
// camera does. Run with LP_NUM_THREADS=1 for llvmpipe on one core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>

#include "ar/CaptureRig.h"
#include "engine/Texture2D.h"

namespace {

std::shared_ptr<engine::Texture2D> Picture(int width, int height) {
    auto texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, false);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : texture->RawData()) b = static_cast<std::uint8_t>(byte(rng));
    texture->Apply();
    return texture;
}

void Run(benchmark::State& state, bool renderVideo) {
    capture_test::CaptureRig rig(1280, 720, {0.28f, 0.2f});
    rig.ShowPicture(Picture(1024, 731));
    if (!renderVideo)
        rig.background->GetComponent<engine::MeshRenderer>()->SharedMaterial()->SetMainTexture(
            Picture(1280, 720));
    rig.MakePlane();
    rig.t.Step();
    if (!rig.Capture()) throw std::runtime_error("no capture");
    for (auto _ : state) {
        auto texture = rig.Capture();
        benchmark::DoNotOptimize(texture->RawData().data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RegionCapture_Frame(benchmark::State& state) {
    Run(state, false);
}
void BM_RegionCapture_RenderedVideo(benchmark::State& state) {
    Run(state, true);
}

}  // namespace

BENCHMARK(BM_RegionCapture_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegionCapture_RenderedVideo)->Unit(benchmark::kMillisecond);
