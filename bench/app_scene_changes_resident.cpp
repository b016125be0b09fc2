// The app's resident memory over many scene changes between the home scene and the AR show
// scene, with nothing drawing the screen: after a first round of changes (which brings every
// cache and pool to its working size) the process's resident memory is read, then again after
// 1000 more changes. What the later changes add is what the scenes leave behind.
#include <benchmark/benchmark.h>

#include <exception>
#include <sstream>
#include <string>

#include "AppSession.h"
#include "BenchEngine.h"
#include "app/Console.h"
#include "app/Host.h"
#include "app/HostOptions.h"
#include "base/Log.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace {

constexpr int kWarmUpChanges = 50;
constexpr int kChanges = 1000;
constexpr double kMegabyte = 1024.0 * 1024.0;

using bench_support::AssetsPath;
using bench_support::DataFolder;
using bench_support::ResidentBytes;
using bench_support::Run;

// One change to the show scene and one back home.
void ChangeTwice(app::Console& console) {
    Run(console, "scene Show");
    Run(console, "until-log \"NEXT SCENE: Show\" 10");
    Run(console, "wait 1");
    Run(console, "scene Home");
    Run(console, "until-log \"NEXT SCENE: Home\" 10");
    Run(console, "wait 1");
}

void BM_SceneChangesBetweenHomeAndShow(benchmark::State& state) {
    base::Log::SetStdout(false);
    for (auto _ : state) {
        state.PauseTiming();
        const DataFolder data;
        app::HostOptions options;
        options.dataPath = data.Path();
        options.assetsPath = AssetsPath();
        app::Host host(options);
        host.Boot();
        std::ostringstream out, err;
        app::Console console(host, out, err);
        double before = 0;
        try {
            for (const char* line :
                 {"wait 5", "tap Popups/ArHint/Buttons/Ok", "until-log \"NEXT SCENE: Home\" 10", "wait 2"})
                Run(console, line);
            for (int i = 0; i < kWarmUpChanges / 2; ++i) ChangeTwice(console);
            before = ResidentBytes();
            state.ResumeTiming();
            for (int i = 0; i < kChanges / 2; ++i) ChangeTwice(console);
            state.PauseTiming();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        const double after = ResidentBytes();
        state.counters["resident_MB"] = after / kMegabyte;
        state.counters["added_by_1000_changes_MB"] = (after - before) / kMegabyte;
        state.counters["renderer_entries"] = static_cast<double>(
            engine::ComponentRegistry<engine::Renderer>::Of(engine::Engine::Current()).Size());
        host.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SceneChangesBetweenHomeAndShow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
