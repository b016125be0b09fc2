// The process's resident memory while pictures are taken one after another in the show scene's
// picture steps: after the first picture has been answered and destroyed, and after the
// twentieth, every other one declined and the rest saved to the gallery (full-screen captures
// at 1280 by 720). A picture that outlived its answer would show as growth.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchEngine.h"
#include "base/Log.h"
#include "engine/Texture2D.h"
#include "scenes/show/PicturesTestScene.h"

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr int kPictures = 20;

using bench_support::ResidentBytes;

// One picture taken and answered (declined, then back to tracking; or saved), and its 2 s gone.
void OnePicture(pictures_test::PicturesScene& s, int i) {
    s.TakePicture();
    s.signals->picture.reset();
    s.Tap(std::string(pictures_test::kPreview) + (i % 2 == 0 ? "/NoButton" : "/YesButton"));
    s.Wait(0.6);
    if (i % 2 == 0) s.Tap(std::string(pictures_test::kTake) + "/NoButton");
    s.Wait(2.5);
}

void BM_TwentyPicturesInARow(benchmark::State& state) {
    base::Log::SetStdout(false);
    for (auto _ : state) {
        state.PauseTiming();
        pictures_test::PicturesScene s;
        s.Wait(1);
        const int texturesBefore = engine::Texture2D::LiveCount();
        state.ResumeTiming();
        OnePicture(s, 0);
        const double first = ResidentBytes();
        for (int i = 1; i < kPictures; ++i) OnePicture(s, i);
        const double last = ResidentBytes();
        state.counters["resident_after_first_MB"] = first / kMegabyte;
        state.counters["resident_after_twentieth_MB"] = last / kMegabyte;
        state.counters["growth_MB"] = (last - first) / kMegabyte;
        state.counters["textures_left"] = engine::Texture2D::LiveCount() - texturesBefore;
    }
}
BENCHMARK(BM_TwentyPicturesInARow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
