#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "ui/SoundController.h"
#include "ui/SoundDatabase.h"

namespace ui {

// The sound manager of one engine: named sounds in named databases, played on the engine's clock
// (there is no sound output). The databases are read from "sounds.json" in the read-only assets
// folder when first needed (see SoundDatabaseFile for its format). Each play gets its own object
// with an audio source under the root "SoundManager", which no scene change unloads, so a sound
// goes on across scene changes until it ends or its controller stops it. A sound's clip is made
// on its first play and kept.
class SoundManager {
public:
    static constexpr const char* DatabasesFileName = "sounds.json";
    static constexpr const char* RootName = "SoundManager";

    static SoundManager& Instance();

    // Replaces the databases with those of `file`. A missing or malformed file leaves no
    // databases, logs a warning and returns false. Clips made from the old databases are dropped.
    bool LoadDatabases(const std::filesystem::path& file);
    std::vector<std::string> DatabaseNames();
    // The database's sound names (none for an unknown database).
    std::vector<std::string> SoundNames(const std::string& database);
    bool HasSound(const std::string& database, const std::string& soundName);

    // Plays a sound of a database with its own loop and volume settings. An unknown database or
    // sound, or a clip that cannot be made, logs a warning and gives a controller that does
    // nothing.
    std::shared_ptr<SoundController> Play(const std::string& database, const std::string& soundName);
    // Plays a clip once at full volume; a missing or destroyed clip gives a controller that does
    // nothing.
    std::shared_ptr<SoundController> Play(std::shared_ptr<engine::AudioClip> clip);

    // Whether some play of that sound is still playing.
    bool IsPlaying(const std::string& database, const std::string& soundName) const;
    int PlayingCount() const;
    void StopAllSounds();

    // The root of the players, or nullptr before the first play.
    engine::SceneObject* ExistingRoot() const { return _root.Get(); }

private:
    void EnsureLoaded();
    engine::SceneObject& Root();
    std::shared_ptr<engine::AudioClip> ClipOf(const std::string& database, const SoundEntry& entry);
    std::shared_ptr<SoundController> Start(const std::string& database, const std::string& soundName,
                                           std::shared_ptr<engine::AudioClip> clip, bool loop, float volume);
    template <typename Fn>
    void ForEachPlayer(Fn fn) const;

    bool _loaded = false;
    std::map<std::string, SoundDatabase> _databases;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _clips;
    engine::Ref<engine::SceneObject> _root;
};

}  // namespace ui
