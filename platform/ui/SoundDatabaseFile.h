#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "ui/SoundDatabase.h"

namespace ui {

// A sound databases file that cannot be used; the message names the file and what is wrong.
class SoundDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the sound databases file: a JSON object of databases, each an object of named sounds.
// A sound is either a clip file (WAV or MP3, its path relative to the file's folder) or a tone:
//
//   { "Music":  { "Theme": { "tone": { "notes": [262, 330, 0, 392], "noteSeconds": 0.25,
//                                       "repeat": 2, "sampleRate": 8000 },
//                            "loop": true, "volume": 0.6 } },
//     "Effect": { "Click": { "file": "sounds/click.wav" } },
//     "Voice":  {} }
//
// "loop" (false) and "volume" (1, within 0..1) are optional, and so are the tone's "noteSeconds"
// (0.25), "repeat" (1) and "sampleRate" (8000). Clip files are checked when a sound is played,
// not here.
class SoundDatabaseFile {
public:
    // Throws SoundDatabaseError for a missing, unreadable or malformed file.
    static std::map<std::string, SoundDatabase> Read(const std::filesystem::path& file);
};

}  // namespace ui
