// The console host with --realtime while a worker's result waits for the next frame (as when a
// save finishes): each frame is paced to 1/60 s of real time. The wall time per frame stays at
// the frame length; the CPU time is what the host spends on the frame and its waiting.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchEngine.h"
#include "app/Host.h"
#include "app/HostOptions.h"
#include "base/Log.h"
#include "engine/Engine.h"

namespace {

using bench_support::AssetsPath;
using bench_support::DataFolder;

void BM_HostRealtimeFrameWithAResultWaiting(benchmark::State& state) {
    base::Log::SetStdout(false);
    DataFolder data;
    app::HostOptions options;
    options.dataPath = data.Path();
    options.assetsPath = AssetsPath();
    options.realtime = true;
    app::Host host(options);
    host.Boot();
    host.RunFrames(30);
    for (auto _ : state) {
        host.Engine().PostFromWorker([] {});
        host.RunFrame();
    }
    host.Shutdown();
}
BENCHMARK(BM_HostRealtimeFrameWithAResultWaiting)->Unit(benchmark::kMillisecond);

}  // namespace
