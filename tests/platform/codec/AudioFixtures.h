/*
 * Generates sine tones as interleaved float samples and measures the level of one channel, so that
 * tests can compare signal strength. Samples depend on nothing but the arguments, so repeated
 * calls give equal buffers.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace codec_test {

// Interleaved sine tones, one frequency per channel (0 Hz gives a silent channel).
inline std::vector<float> Tones(std::span<const double> hzPerChannel, int rate, double seconds,
                                double amplitude) {
    const auto channels = hzPerChannel.size();
    // Rounds because the product can fall just short: 100 * 0.29 is slightly below 29 in double
    // and would truncate to 28 frames.
    const auto frames = static_cast<std::size_t>(std::lround(rate * seconds));
    std::vector<float> samples(frames * channels);
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < channels; ++c) {
            // Computed from the frame index rather than accumulated, so rounding errors do not
            // build up over a long tone.
            const double phase = 2.0 * std::numbers::pi * hzPerChannel[c] * static_cast<double>(f) / rate;
            samples[f * channels + c] = static_cast<float>(amplitude * std::sin(phase));
        }
    }
    return samples;
}

inline std::vector<float> Tone(double hz, int rate, double seconds, double amplitude) {
    const double one[] = {hz};
    return Tones(one, rate, seconds, amplitude);
}

// Root mean square of one channel of interleaved samples.
inline double Rms(std::span<const float> samples, int channels = 1, int channel = 0) {
    double sum = 0.0;
    std::size_t n = 0;
    // Starts at the wanted channel and steps one frame at a time, so channels must be at least 1.
    for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size();
         i += static_cast<std::size_t>(channels)) {
        sum += static_cast<double>(samples[i]) * samples[i];
        ++n;
    }
    return n == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(n));
}

}  // namespace codec_test
