// The process's resident memory while pictures are taken one after another, in a scene of the
// picture steps alone and in the show scene: after the first picture has been answered and destroyed, and
// after the twentieth, every other one declined and the rest saved to the gallery (full-screen captures at
// 1280 by 720). A picture that outlived its answer would show as growth.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchEngine.h"
#include "app/scenes/show/PicturesTestScene.h"
#include "app/scenes/show/ShowSceneSupport.h"
#include "base/Log.h"
#include "engine/Texture2D.h"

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

// The same in the show scene itself, a coloured page's model photographed: every picture is the
// camera image with the model, and every saved one sends the page through its countdown and
// colour capture again.
void OnePictureInShow(show_test::ShowRig& s, int i) {
    const bool save = i % 2 == 1;
    s.app.Run("tap Show/Canvas/ShowView/HudView/CameraButton");
    s.app.Run("wait 1");
    s.app.Run("tap Show/Canvas/TakePictureView/YesButton");
    s.app.Run("wait 1");
    s.app.Run(std::string("tap Show/Canvas/PicturePreviewView/") + (save ? "YesButton" : "NoButton"));
    s.app.Run("wait 1");
    if (!save) s.app.Run("tap Show/Canvas/TakePictureView/NoButton");
    s.StepUntil([&] { return s.StateOf("page-2") == show_test::States::Show; }, 8);
    s.app.Run("wait 2.5");
}

void BM_TwentyPicturesInTheShowScene(benchmark::State& state) {
    base::Log::SetStdout(false);
    for (auto _ : state) {
        state.PauseTiming();
        show_test::ShowRig s;
        s.Capture("page-2");
        s.app.Run("wait 0.5");
        const int texturesBefore = engine::Texture2D::LiveCount();
        state.ResumeTiming();
        OnePictureInShow(s, 0);
        const double first = ResidentBytes();
        for (int i = 1; i < kPictures; ++i) OnePictureInShow(s, i);
        const double last = ResidentBytes();
        state.counters["resident_after_first_MB"] = first / kMegabyte;
        state.counters["resident_after_twentieth_MB"] = last / kMegabyte;
        state.counters["growth_MB"] = (last - first) / kMegabyte;
        state.counters["textures_left"] = engine::Texture2D::LiveCount() - texturesBefore;
    }
}
BENCHMARK(BM_TwentyPicturesInTheShowScene)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
