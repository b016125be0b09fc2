// Saving a page recording through the media store: the part that runs on the main thread inside
// SaveRecordClip (reading the clip, making the WAV bytes, handing them to a worker), and the whole
// save until the MP3 is in place.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "BenchEngine.h"
#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "media/helper/FileHelper.h"
#include "support/VoiceSamples.h"

namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 30;

using bench_support::DataFolder;
using bench_support::MakeEngine;

// A 30-second microphone clip with a voice-like sound.
std::shared_ptr<engine::AudioClip> Recording() {
    auto clip = engine::AudioClip::Create("Microphone", kRate * kSeconds, 1, kRate);
    const std::vector<float> samples = testing_support::VoiceSamples(kRate, kSeconds);
    clip->SetData(samples, 0);
    return clip;
}

// Runs frames until the save's worker job has come back.
bool FinishSaves(engine::Engine& engine) {
    for (int frame = 0; frame < 10000 && engine.ExternalWorkPending(); ++frame) {
        engine.WaitForWorkers(50);
        engine.Step();
    }
    return !engine.ExternalWorkPending();
}

void BM_SaveRecordClipMainThread(benchmark::State& state) {
    const DataFolder data;
    const auto engine = MakeEngine(data);
    const auto clip = Recording();
    for (auto _ : state) {
        vexo::helper::FileHelper::SaveRecordClip(1, *clip);
        state.PauseTiming();
        if (!FinishSaves(*engine)) {
            state.SkipWithError("the encoding did not finish");
            break;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * clip->Samples());
}
BENCHMARK(BM_SaveRecordClipMainThread)->Unit(benchmark::kMillisecond);

void BM_SaveRecordClipUntilWritten(benchmark::State& state) {
    const DataFolder data;
    const auto engine = MakeEngine(data);
    const auto clip = Recording();
    for (auto _ : state) {
        vexo::helper::FileHelper::SaveRecordClip(1, *clip);
        if (!FinishSaves(*engine)) {
            state.SkipWithError("the encoding did not finish");
            break;
        }
    }
    std::error_code ec;
    state.counters["mp3_bytes"] =
        static_cast<double>(std::filesystem::file_size(data.Path() / "Record" / "page-1.mp3", ec));
    state.SetItemsProcessed(state.iterations() * clip->Samples());
}
BENCHMARK(BM_SaveRecordClipUntilWritten)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
