#pragma once

#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "ui/SoundEntry.h"

namespace ui {

// Makes the clip of a sound: decodes its WAV or MP3 file, or synthesises its tone (mono sine
// notes with a short fade at each end, so that notes join without clicks).
class SoundClipFactory {
public:
    // The clip, named after the sound; nullptr with `why` set when the file is missing, cannot
    // be decoded or holds no samples.
    static std::shared_ptr<engine::AudioClip> Make(const SoundEntry& entry, std::string& why);

private:
    static std::shared_ptr<engine::AudioClip> FromFile(const SoundEntry& entry, std::string& why);
    static std::shared_ptr<engine::AudioClip> FromTone(const SoundEntry& entry);
};

}  // namespace ui
