/*
 * Builds an audio clip from a sound entry along one of two paths: a tone is synthesised into
 * samples, while a file is read and handled according to its extension. WAV data is decoded in
 * full here, whereas MP3 bytes are handed over still compressed. Failures on the file path come
 * back as a null clip with the reason in `why`; the tone path has no such report.
 */
#include "ui/SoundClipFactory.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "base/Files.h"
#include "codec/Wav.h"

namespace ui {
namespace {

constexpr float kToneAmplitude = 0.5f;
constexpr double kFadeSeconds = 0.005;

std::string LowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

}  // namespace

std::shared_ptr<engine::AudioClip> SoundClipFactory::Make(const SoundEntry& entry, std::string& why) {
    return entry.IsTone() ? FromTone(entry) : FromFile(entry, why);
}

std::shared_ptr<engine::AudioClip> SoundClipFactory::FromFile(const SoundEntry& entry, std::string& why) {
    const auto bytes = base::Files::ReadAllBytes(entry.file);
    if (!bytes) {
        why = "its file " + entry.file.string() + " is missing";
        return nullptr;
    }
    const std::string ext = LowerExtension(entry.file);
    if (ext == ".mp3") {
        // Kept as its MP3 and decoded as it plays.
        auto clip =
            engine::AudioClip::CreateCompressed(entry.name, std::make_shared<const base::Bytes>(*bytes));
        if (!clip) why = "its file " + entry.file.string() + " holds no sound that can be decoded";
        return clip;
    }
    if (ext != ".wav") {
        why = "its file " + entry.file.string() + " is neither WAV nor MP3";
        return nullptr;
    }
    const std::optional<codec::WavData> data = codec::DecodeWav(*bytes);
    if (!data || data->channels <= 0 || data->frequency <= 0 || data->samples.empty()) {
        why = "its file " + entry.file.string() + " holds no sound that can be decoded";
        return nullptr;
    }
    // The division drops an incomplete last frame: 1001 samples in 2 channels give 500 frames, and
    // SetData below receives 1000 samples.
    const int frames = static_cast<int>(data->samples.size() / static_cast<std::size_t>(data->channels));
    auto clip = engine::AudioClip::Create(entry.name, frames, data->channels, data->frequency);
    clip->SetData(
        std::span<const float>(data->samples.data(), static_cast<std::size_t>(frames) * data->channels), 0);
    return clip;
}

std::shared_ptr<engine::AudioClip> SoundClipFactory::FromTone(const SoundEntry& entry) {
    const int rate = entry.sampleRate;
    // A note lasts at least one frame, however short its time.
    const int noteFrames = std::max(1, static_cast<int>(std::lround(entry.noteSeconds * rate)));
    // At 44100 Hz the fade is 220 frames. A note of 100 frames limits it to 50, so the fade in and
    // the fade out cannot overlap.
    const int fadeFrames = std::min(noteFrames / 2, static_cast<int>(kFadeSeconds * rate));
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(noteFrames) * entry.notes.size() * entry.repeat);
    for (int r = 0; r < entry.repeat; ++r) {
        for (const float hz : entry.notes) {
            for (int i = 0; i < noteFrames; ++i) {
                float gain = kToneAmplitude;
                if (fadeFrames > 0) {
                    // Distance to the nearer end of the note. It is 0 on the first and last frame,
                    // so each faded note begins and ends at zero gain.
                    const int edge = std::min(i, noteFrames - 1 - i);
                    if (edge < fadeFrames) gain *= static_cast<float>(edge) / static_cast<float>(fadeFrames);
                }
                const double phase = 2.0 * std::numbers::pi * hz * i / rate;
                // A pitch of 0 acts as a rest: it takes up a full note's time in silence.
                samples.push_back(hz > 0 ? gain * static_cast<float>(std::sin(phase)) : 0.0f);
            }
        }
    }
    auto clip = engine::AudioClip::Create(entry.name, static_cast<int>(samples.size()), 1, rate);
    clip->SetData(samples, 0);
    return clip;
}

}  // namespace ui
