// The app's resident memory after start-up with every page recorded: 32 recordings of the full
// 30 seconds in the data folder, the app started as on a phone (splash, start scene, the hint's
// button, which loads the pages' pictures and recordings, then the home scene). Reports the
// process's resident memory at that point and what the start-up added to it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "AppSession.h"
#include "BenchEngine.h"
#include "app/Console.h"
#include "app/Host.h"
#include "app/HostOptions.h"
#include "base/Files.h"
#include "base/Log.h"
#include "codec/Mp3Encoder.h"
#include "codec/Wav.h"
#include "engine/AudioClip.h"
#include "support/VoiceSamples.h"

namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 30;
constexpr int kPages = 32;
constexpr double kMegabyte = 1024.0 * 1024.0;

using bench_support::AssetsPath;
using bench_support::DataFolder;
using bench_support::HeldRecordings;
using bench_support::ResidentBytes;
using bench_support::Run;

// Record/page-1.mp3 to page-32.mp3: a 30-second voice-like recording, encoded as the app saves it.
void WriteRecordings(const std::filesystem::path& data) {
    codec::WavData pcm;
    pcm.channels = 1;
    pcm.frequency = kRate;
    pcm.samples = testing_support::VoiceSamples(kRate, kSeconds);
    const std::optional<base::Bytes> mp3 = codec::EncodeMp3(pcm);
    if (!mp3) throw std::runtime_error("the recording could not be encoded");
    std::filesystem::create_directories(data / "Record");
    for (int page = 1; page <= kPages; ++page)
        if (!base::Files::WriteAllBytesAtomic(data / "Record" / ("page-" + std::to_string(page) + ".mp3"),
                                              *mp3))
            throw std::runtime_error("a recording could not be written");
}

void BM_StartUpWithEveryPageRecorded(benchmark::State& state) {
    base::Log::SetStdout(false);
    for (auto _ : state) {
        state.PauseTiming();
        const DataFolder data;
        WriteRecordings(data.Path());
        app::HostOptions options;
        options.dataPath = data.Path();
        options.assetsPath = AssetsPath();
        const double before = ResidentBytes();
        state.ResumeTiming();

        app::Host host(options);
        host.Boot();
        std::ostringstream out, err;
        app::Console console(host, out, err);
        try {
            for (const char* line : {"wait 5", "tap Popups/ArHint/Buttons/Ok", "until-log \"records: 32\" 10",
                                     "until-log \"NEXT SCENE: Home\" 10", "wait 3"})
                Run(console, line);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        const double after = ResidentBytes();
        const auto [loaded, compressed] = HeldRecordings(kPages);
        if (loaded != kPages) {
            state.SkipWithError("not every page's recording was loaded");
            break;
        }
        state.counters["compressed_clips"] = compressed;
        state.counters["resident_MB"] = after / kMegabyte;
        state.counters["startup_added_MB"] = (after - before) / kMegabyte;
        state.PauseTiming();
        host.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpWithEveryPageRecorded)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
