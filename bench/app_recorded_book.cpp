// The whole app's resident memory once it has started with every page of the book recorded for
// the full 30 seconds: the app boots, the start scene's hint loads the 32 recordings from their
// MP3 files, and the home scene opens. Reported: the process's resident memory before the app is
// made and at home (this benchmark runs first in its process, so nothing freed earlier is counted).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "VoiceSamples.h"
#include "base/Files.h"
#include "codec/Mp3Encoder.h"
#include "codec/Wav.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/PageModel.h"
#include "support/AppHarness.h"

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr int kRate = 44100;
constexpr int kSeconds = 30;
constexpr int kPages = 32;

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// The app at home after start-up with a 30-second recording of every page on disk.
double ResidentAtHome(const base::Bytes& mp3) {
    testing_support::AppHarness app;
    app.Engine().StepUntil([&app] { return app.Engine().Scenes().GetSceneByName("Start") != nullptr; }, 1200);
    const auto folder = app.DataPath() / "Record";
    std::filesystem::create_directories(folder);
    for (int page = 1; page <= kPages; ++page)
        if (!base::Files::WriteAllBytesAtomic(folder / fmt::format("page-{0}.mp3", page), mp3))
            throw std::runtime_error("could not write the recordings");
    app.Run("wait 1");
    app.Run("tap Popups/ArHint/Buttons/Ok");
    app.Run("until-log \"NEXT SCENE: Home\" 10");
    app.Run("wait 2");
    const auto pages =
        vexo::core::ProjectContext::Current().container->Resolve<vexo::project::model::PageModel>();
    for (int page = 1; page <= kPages; ++page)
        if (!pages->GetRecord(page)) throw std::runtime_error("a recording did not load");
    return ResidentBytes();
}

void BM_AppStartWithTheBookRecorded(benchmark::State& state) {
    const auto pcm = codec::WavData{1, kRate, bench_support::VoiceSamples(kRate, kSeconds)};
    const auto mp3 = codec::EncodeMp3(pcm);
    if (!mp3) {
        state.SkipWithError("the recording could not be encoded");
        return;
    }
    const double before = ResidentBytes();
    double atHome = 0;
    for (auto _ : state) atHome = ResidentAtHome(*mp3);
    state.counters["rss_before_app_MB"] = before / kMegabyte;
    state.counters["rss_at_home_MB"] = atHome / kMegabyte;
    state.counters["mp3_files_MB"] = static_cast<double>(mp3->size()) * kPages / kMegabyte;
}
BENCHMARK(BM_AppStartWithTheBookRecorded)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
