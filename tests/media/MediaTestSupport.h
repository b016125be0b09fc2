/*
 * Builds sine clips and measures their loudness for the media tests, and turns captured log lines
 * and folder listings into vectors that a test can compare whole. The helpers keep no state
 * between calls. Clip samples are interleaved, frame by frame, both where they are written and
 * where they are measured.
 */
#pragma once

#include <filesystem>

#include <algorithm>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "support/StepUntil.h"
#include "support/TestEngine.h"
#include "tasks/Task.h"

namespace media_test {

constexpr int kRate = 44100;

using testing_support::Run;
using testing_support::StepUntil;
using testing_support::StepUntilIdle;

// A sine clip: every channel the same tone of `amplitude` peak.
inline std::shared_ptr<engine::AudioClip> ToneClip(double seconds, double hz = 440, double amplitude = 0.5,
                                                   int channels = 1, int frequency = kRate) {
    // Rounded, not truncated, so that a product landing a hair below a whole number does not lose
    // a frame.
    const int frames = static_cast<int>(std::lround(seconds * frequency));
    auto clip = engine::AudioClip::Create("tone", frames, channels, frequency);
    std::vector<float> data(static_cast<std::size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int ch = 0; ch < channels; ++ch)
            data[static_cast<std::size_t>(i) * channels + ch] =
                static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / frequency));
    clip->SetData(data, 0);
    return clip;
}

// RMS of frames [from, to) of every channel together.
inline double Rms(const engine::AudioClip& clip, int from, int to) {
    const auto data = clip.Data();
    const auto channels = static_cast<std::size_t>(clip.Channels());
    double sum = 0;
    // The channel count turns frame bounds into sample bounds: frames 10 to 19 of a stereo clip
    // are samples 20 to 39. The range must lie within the clip.
    for (std::size_t i = static_cast<std::size_t>(from) * channels;
         i < static_cast<std::size_t>(to) * channels; ++i)
        sum += static_cast<double>(data[i]) * data[i];
    // An empty range gives 0 instead of 0 divided by 0.
    return to > from ? std::sqrt(sum / (static_cast<double>(to - from) * channels)) : 0.0;
}

// Lines of the log that are warnings or errors.
inline std::vector<std::string> Complaints(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start, so a prefix quoted further
    // inside a line does not count.
    for (const auto& line : lines)
        if (line.rfind("Warning: ", 0) == 0 || line.rfind("Error: ", 0) == 0) out.push_back(line);
    return out;
}

// The names of the files in `folder`, sorted.
inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // The iterator promises no order, hence the sort below. Subfolders are listed by name but not
    // entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace media_test
