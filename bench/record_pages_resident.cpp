// The app's resident memory while a child records every page of the book in one sitting: 32
// pages, each recorded from the microphone (a voice-like sound) for the full 30 seconds after the
// 3-2-1, the time-up dialog closed and the next page taken, on a fresh data folder. Reports the
// peak resident memory of the sitting, the resident memory once every MP3 is written, and how
// many of the pages' recordings the page model then holds compressed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "AppSession.h"
#include "BenchEngine.h"
#include "app/Console.h"
#include "app/Host.h"
#include "app/HostOptions.h"
#include "base/Files.h"
#include "base/Log.h"
#include "codec/Wav.h"
#include "engine/AudioClip.h"
#include "support/VoiceSamples.h"

namespace {

constexpr int kRate = 44100;
constexpr int kPages = 32;
constexpr double kMegabyte = 1024.0 * 1024.0;

using bench_support::AssetsPath;
using bench_support::DataFolder;
using bench_support::HeldRecordings;
using bench_support::PeakResidentBytes;
using bench_support::ResetPeakResident;
using bench_support::ResidentBytes;
using bench_support::Run;

// 31 seconds of a voice-like sound as a WAV file for the microphone to play.
std::filesystem::path WriteVoice(const std::filesystem::path& folder) {
    const auto samples = testing_support::VoiceSamples(kRate, 31);
    const auto path = folder / "voice.wav";
    if (!base::Files::WriteAllBytesAtomic(path, codec::EncodeWav16(samples, 1, kRate)))
        throw std::runtime_error("the voice could not be written");
    return path;
}

void BM_RecordEveryPageInOneSitting(benchmark::State& state) {
    base::Log::SetStdout(false);
    for (auto _ : state) {
        state.PauseTiming();
        const DataFolder data;
        const DataFolder sound;
        const auto voice = WriteVoice(sound.Path());
        app::HostOptions options;
        options.dataPath = data.Path();
        options.assetsPath = AssetsPath();
        state.ResumeTiming();

        app::Host host(options);
        host.Boot();
        std::ostringstream out, err;
        app::Console console(host, out, err);
        double before = 0, peak = 0, after = 0;
        try {
            for (const char* line :
                 {"wait 5", "tap Popups/ArHint/Buttons/Ok", "until-log \"NEXT SCENE: Home\" 10", "wait 2",
                  "scene Record", "until-log \"RecordModel.OnInitialized()\" 10", "wait 1",
                  "tap Record/Canvas/StartView/StartButton", "wait 1"})
                Run(console, line);
            before = ResidentBytes();
            ResetPeakResident();
            for (int page = 1; page <= kPages; ++page) {
                Run(console, "mic file \"" + voice.string() + "\"");
                Run(console, "tap Record/Canvas/ControllerView/RecordToggle");
                Run(console, "tap Popups/DialogRecordTwo/Buttons/Yes");
                // The 3-2-1, then 30 seconds of recording until the time is up.
                Run(console, "until-log \"position: \" 40");
                Run(console, "wait 1");
                Run(console, "tap Popups/DialogRecordOne/Buttons/Ok");
                Run(console, "wait 1");
                if (page < kPages) {
                    Run(console, "tap Record/Canvas/PageView/NextButton");
                    Run(console, "wait 1");
                }
            }
            // Every MP3 is written.
            for (int i = 0; i < 600 && host.Engine().ExternalWorkPending(); ++i) Run(console, "frames 6");
            Run(console, "wait 1");
            peak = PeakResidentBytes();
            after = ResidentBytes();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        const auto [held, compressed] = HeldRecordings(kPages);
        if (held != kPages) {
            state.SkipWithError("not every page holds its recording");
            break;
        }
        state.counters["compressed_clips"] = compressed;
        state.counters["peak_resident_MB"] = peak / kMegabyte;
        state.counters["resident_after_MB"] = after / kMegabyte;
        state.counters["sitting_added_MB"] = (after - before) / kMegabyte;
        state.PauseTiming();
        host.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordEveryPageInOneSitting)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
