// Finding the UI texts' font, as every new engine's text rasteriser does.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "render/FontLocator.h"

namespace {

void BM_FontLocate(benchmark::State& state) {
    for (auto _ : state) {
        const auto found = render::FontLocator::Locate(std::nullopt);
        if (!found.font) {
            state.SkipWithError(found.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(found.font->path.data());
    }
}
BENCHMARK(BM_FontLocate)->Unit(benchmark::kMicrosecond);

}  // namespace
