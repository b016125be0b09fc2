/*
 * Keeps sounds in a map keyed by their own names, whose ordering is what sorts the list of names.
 */
#include "ui/SoundDatabase.h"

namespace ui {

void SoundDatabase::Add(SoundEntry entry) {
    // Copied out first, because the entry itself is moved in the next call.
    std::string key = entry.name;
    _sounds.insert_or_assign(std::move(key), std::move(entry));
}

const SoundEntry* SoundDatabase::Find(const std::string& soundName) const {
    auto it = _sounds.find(soundName);
    return it == _sounds.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundDatabase::SoundNames() const {
    std::vector<std::string> names;
    names.reserve(_sounds.size());
    for (const auto& [name, entry] : _sounds) names.push_back(name);
    return names;
}

}  // namespace ui
