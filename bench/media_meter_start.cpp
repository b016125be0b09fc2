// Starting the loudness meter: the time its start takes (the device starts recording into the
// meter's looping clip) and the resident memory it adds, and the same for a restart of the
// device under a meter that has been running, where the peak matters as much as what stays.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "BenchEngine.h"
#include "engine/Engine.h"
#include "engine/Microphone.h"
#include "engine/SceneObject.h"
#include "media/common/MicrophoneInput.h"

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

using bench_support::DataFolder;
using bench_support::MakeEngine;
using bench_support::ResidentBytes;

// Starts a new peak of resident memory from what is resident now; false when the kernel
// does not allow it.
bool ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// The peak of resident memory since the last reset (VmHWM of /proc/self/status), in bytes.
double PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

// A meter enabled on a fresh engine, each start on an engine where the device has never recorded.
void BM_MeterStart(benchmark::State& state) {
    const DataFolder data;
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = MakeEngine(data);
        auto& object = engine->CreateObject("Meter");
        const double before = ResidentBytes();
        state.ResumeTiming();

        auto& meter = object.AddComponent<vexo::common::MicrophoneInput>();

        state.PauseTiming();
        growth += ResidentBytes() - before;
        if (!engine::Microphone::IsRecording("")) {
            state.SkipWithError("the meter did not start the microphone");
            break;
        }
        meter.StopMicrophone();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["rss_growth_MB"] =
        benchmark::Counter(growth / kMegabyte, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MeterStart)->Unit(benchmark::kMillisecond);

// The meter's device started again (the component disabled and enabled) after a second of
// recording; reports what stays resident and the peak reached during the restart.
void BM_MeterRestart(benchmark::State& state) {
    const DataFolder data;
    const auto engine = MakeEngine(data);
    auto& meter = engine->CreateObject("Meter").AddComponent<vexo::common::MicrophoneInput>();
    const bool peaks = ResetPeakResident();
    double growth = 0;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine->StepSeconds(1);
        meter.SetEnabled(false);
        const double before = ResidentBytes();
        ResetPeakResident();
        state.ResumeTiming();

        meter.SetEnabled(true);

        state.PauseTiming();
        growth += ResidentBytes() - before;
        peak += PeakResidentBytes() - before;
        if (!engine::Microphone::IsRecording("")) {
            state.SkipWithError("the meter did not start the microphone again");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rss_growth_MB"] =
        benchmark::Counter(growth / kMegabyte, benchmark::Counter::kAvgIterations);
    if (peaks)
        state.counters["rss_peak_growth_MB"] =
            benchmark::Counter(peak / kMegabyte, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MeterRestart)->Unit(benchmark::kMillisecond);

}  // namespace
