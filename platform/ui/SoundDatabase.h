#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/SoundEntry.h"

namespace ui {

// A named set of sounds, looked up by name (exact, case-sensitive).
class SoundDatabase {
public:
    explicit SoundDatabase(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    // Replaces a sound of the same name.
    void Add(SoundEntry entry);
    // The sound, or nullptr.
    const SoundEntry* Find(const std::string& soundName) const;
    // Sorted by name.
    std::vector<std::string> SoundNames() const;
    bool Empty() const { return _sounds.empty(); }

private:
    std::string _name;
    std::map<std::string, SoundEntry> _sounds;
};

}  // namespace ui
