/*
 * Produces the simulated microphone's samples on demand: Read first spends what is left of a noise
 * burst, then fills the remainder of the buffer from the selected source. Tone phase, file
 * position and burst time are kept between calls, so consecutive reads join without a gap even
 * when buffer sizes differ. Choosing a tone or a file starts it from its beginning and cancels the
 * burst, while Blow leaves the source and its position untouched.
 */
#include "engine/MicrophoneFeed.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "base/Files.h"
#include "codec/Wav.h"
#include "engine/Device.h"
#include "engine/Engine.h"

namespace engine {
namespace {
constexpr float kBlowPeak = 0.5f;  // -6 dBFS
}

MicrophoneFeed& MicrophoneFeed::Of(Device& device) {
    return device.State<MicrophoneFeed>();
}

MicrophoneFeed& MicrophoneFeed::Current() {
    return Of(Engine::Current().GetDevice());
}

void MicrophoneFeed::Silence() {
    _source = Source::Silence;
    _blowLeft = 0;
}

void MicrophoneFeed::Tone(double hz, double dbfs) {
    _source = Source::Tone;
    _toneHz = hz;
    _toneDbfs = dbfs;
    _toneAmplitude = std::pow(10.0, dbfs / 20.0);
    _tonePhase = 0;
    _blowLeft = 0;
}

bool MicrophoneFeed::File(const std::filesystem::path& wav) {
    const auto bytes = base::Files::ReadAllBytes(wav);
    if (!bytes) return false;
    auto pcm = codec::DecodeWav(*bytes);
    if (!pcm || pcm->channels <= 0 || pcm->frequency <= 0) return false;
    const auto channels = static_cast<std::size_t>(pcm->channels);
    // The integer division drops an incomplete last frame: 7 samples in 2 channels give 3 mono
    // samples.
    std::vector<float> mono(pcm->samples.size() / channels);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (std::size_t c = 0; c < channels; ++c) sum += pcm->samples[i * channels + c];
        mono[i] = sum / static_cast<float>(channels);
    }
    // Members change only from here on, after the checks have passed, so a failed load leaves the
    // old source playing.
    _file = std::move(mono);
    _fileFrequency = pcm->frequency;
    _filePath = wav;
    _fileTime = 0;
    _source = Source::File;
    _blowLeft = 0;
    return true;
}

void MicrophoneFeed::Blow(double seconds) {
    _blowLeft = std::max(0.0, seconds);
}

std::string MicrophoneFeed::Describe() const {
    std::string text;
    switch (_source) {
        case Source::Silence:
            text = "silence";
            break;
        case Source::Tone:
            text = fmt::format("tone {} Hz {} dBFS", _toneHz, _toneDbfs);
            break;
        case Source::File:
            text = "file " + _filePath.string();
            break;
    }
    if (IsBlowing()) text += " + blow";
    return text;
}

float MicrophoneFeed::NextFileSample(double t) {
    // The small addend makes up for products that land just under a whole number: 0.29 s at 100 Hz
    // computes as 28.999999999999996, which would floor to 28 instead of 29.
    const auto index = static_cast<std::size_t>(std::floor(t * _fileFrequency + 1e-9));
    return index < _file.size() ? _file[index] : 0.0f;
}

void MicrophoneFeed::Read(std::span<float> out, int frequency) {
    if (out.empty() || frequency <= 0) return;
    std::size_t i = 0;
    if (_blowLeft > 0) {
        const auto burst = static_cast<std::size_t>(std::llround(_blowLeft * frequency));
        const std::size_t n = std::min(burst, out.size());
        for (; i < n; ++i) out[i] = _noise.Range(-kBlowPeak, kBlowPeak);
        // A finished burst is set to exactly zero, since a subtraction could leave a tiny
        // remainder and keep IsBlowing true. Otherwise the time heard is taken off: 0.5 s at 16000
        // Hz read into 1024 samples leaves 0.436 s.
        _blowLeft = n == burst ? 0.0 : _blowLeft - static_cast<double>(n) / frequency;
    }
    const auto rest = out.subspan(i);
    switch (_source) {
        case Source::Silence:
            std::fill(rest.begin(), rest.end(), 0.0f);
            break;
        case Source::Tone: {
            const double step = _toneHz / frequency;
            for (float& s : rest) {
                s = static_cast<float>(_toneAmplitude * std::sin(2 * std::numbers::pi * _tonePhase));
                _tonePhase += step;
                // Keeping only the fraction of a cycle stops the phase from growing and losing
                // precision over a long tone.
                _tonePhase -= std::floor(_tonePhase);
            }
            break;
        }
        case Source::File: {
            const double start = _fileTime;
            for (std::size_t k = 0; k < rest.size(); ++k)
                rest[k] = NextFileSample(start + static_cast<double>(k) / frequency);
            _fileTime = start + static_cast<double>(rest.size()) / frequency;
            // Samples past the end were already filled with zeros above, so the switch to silence
            // can wait until the buffer is done.
            if (_fileTime * _fileFrequency >= static_cast<double>(_file.size())) {
                _source = Source::Silence;
                _file = {};
            }
            break;
        }
    }
}

}  // namespace engine
