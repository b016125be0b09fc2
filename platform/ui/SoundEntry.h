#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ui {

// One named sound of a sound database: where its samples come from (a clip file, or a tone
// synthesised from a list of notes) and how it plays.
struct SoundEntry {
    std::string name;
    // A WAV or MP3 file; empty for a tone.
    std::filesystem::path file;
    // Note pitches in Hz, each `noteSeconds` long (0 is a rest); the list is played `repeat` times.
    std::vector<float> notes;
    double noteSeconds = 0.25;
    int repeat = 1;
    int sampleRate = 8000;
    bool loop = false;
    float volume = 1;

    bool IsTone() const { return file.empty(); }
    // The tone's length in seconds (0 for a file).
    double ToneSeconds() const {
        return IsTone() ? noteSeconds * static_cast<double>(notes.size()) * repeat : 0;
    }
};

}  // namespace ui
