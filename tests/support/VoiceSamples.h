#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace testing_support {

// A voice-like recording: a few partials with a slow swell, not a pure tone (so the encoders
// work as they would on a child's narration). Mono, at `rate` samples a second.
inline std::vector<float> VoiceSamples(int rate, int seconds) {
    std::vector<float> samples(static_cast<std::size_t>(rate) * static_cast<std::size_t>(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double swell = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 0.7 * t);
        const double voice = std::sin(2 * std::numbers::pi * 220 * t) +
                             0.5 * std::sin(2 * std::numbers::pi * 440 * t) +
                             0.25 * std::sin(2 * std::numbers::pi * 1210 * t);
        samples[i] = static_cast<float>(0.4 * swell * voice);
    }
    return samples;
}

}  // namespace testing_support
