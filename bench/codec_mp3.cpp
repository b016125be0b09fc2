// Saving a recording: the main thread turns the clip's float samples into WAV bytes, then a
// worker encodes those bytes to MP3.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "codec/Mp3Encoder.h"
#include "codec/Wav.h"
#include "support/VoiceSamples.h"

namespace {

// Times the two codec steps of a save separately on the same generated mono clip, building each
// step's input before its timed loop so that only the encoder call is measured.
constexpr int kRate = 44100;
constexpr int kSeconds = 30;

std::vector<float> Recording() {
    return testing_support::VoiceSamples(kRate, kSeconds);
}

void BM_WavFromSamples(benchmark::State& state) {
    const std::vector<float> samples = Recording();
    for (auto _ : state) {
        base::Bytes wav = codec::EncodeWav16(samples, 1, kRate);
        benchmark::DoNotOptimize(wav.data());
    }
    // Counts float samples, so the reported rate is samples encoded per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));
}
BENCHMARK(BM_WavFromSamples)->Unit(benchmark::kMillisecond);

void BM_Mp3FromWav(benchmark::State& state) {
    const base::Bytes wav = codec::EncodeWav16(Recording(), 1, kRate);
    std::size_t mp3Size = 0;
    for (auto _ : state) {
        const auto mp3 = codec::EncodeMp3FromWav(wav);
        // SkipWithError only marks the run as failed; the break is what leaves the loop, before
        // the empty result is dereferenced.
        if (!mp3) {
            state.SkipWithError("encoding failed");
            break;
        }
        mp3Size = mp3->size();
        benchmark::DoNotOptimize(mp3->data());
    }
    state.counters["mp3_bytes"] = static_cast<double>(mp3Size);
    // Throughput is measured on the WAV bytes read, not the MP3 bytes produced, so it doesn't
    // shift with the compression ratio.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(wav.size()));
}
BENCHMARK(BM_Mp3FromWav)->Unit(benchmark::kMillisecond);

}  // namespace
