#include "ui/SoundManager.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "ui/SoundClipFactory.h"
#include "ui/SoundDatabaseFile.h"
#include "ui/SoundPlayer.h"

namespace ui {

SoundManager& SoundManager::Instance() {
    return engine::Engine::Current().Static<SoundManager>();
}

bool SoundManager::LoadDatabases(const std::filesystem::path& file) {
    _loaded = true;
    _clips.clear();
    try {
        _databases = SoundDatabaseFile::Read(file);
        return true;
    } catch (const SoundDatabaseError& e) {
        _databases.clear();
        base::Log::Warning(std::string("SoundManager: ") + e.what() + "; no sounds will play");
        return false;
    }
}

void SoundManager::EnsureLoaded() {
    if (_loaded) return;
    LoadDatabases(engine::Engine::Current().App().StreamingAssetsPath() / DatabasesFileName);
}

std::vector<std::string> SoundManager::DatabaseNames() {
    EnsureLoaded();
    std::vector<std::string> names;
    for (const auto& [name, database] : _databases) names.push_back(name);
    return names;
}

std::vector<std::string> SoundManager::SoundNames(const std::string& database) {
    EnsureLoaded();
    auto it = _databases.find(database);
    return it == _databases.end() ? std::vector<std::string>{} : it->second.SoundNames();
}

bool SoundManager::HasSound(const std::string& database, const std::string& soundName) {
    EnsureLoaded();
    auto it = _databases.find(database);
    return it != _databases.end() && it->second.Find(soundName);
}

std::shared_ptr<SoundController> SoundManager::Play(const std::string& database,
                                                    const std::string& soundName) {
    EnsureLoaded();
    auto it = _databases.find(database);
    if (it == _databases.end()) {
        base::Log::Warning("SoundManager: there is no sound database '" + database + "' (sound '" +
                           soundName + "' not played)");
        return std::make_shared<SoundController>();
    }
    const SoundEntry* entry = it->second.Find(soundName);
    if (!entry) {
        base::Log::Warning("SoundManager: the sound database '" + database + "' has no sound '" + soundName +
                           "'");
        return std::make_shared<SoundController>();
    }
    auto clip = ClipOf(database, *entry);
    if (!clip) return std::make_shared<SoundController>();
    return Start(database, soundName, std::move(clip), entry->loop, entry->volume);
}

std::shared_ptr<SoundController> SoundManager::Play(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip || !clip->IsAlive() || clip->Samples() <= 0) {
        base::Log::Warning("SoundManager: a missing or empty clip was not played");
        return std::make_shared<SoundController>();
    }
    const std::string name = clip->Name();
    return Start({}, name, std::move(clip), false, 1.0f);
}

std::shared_ptr<engine::AudioClip> SoundManager::ClipOf(const std::string& database,
                                                        const SoundEntry& entry) {
    const std::string key = database + "/" + entry.name;
    if (auto it = _clips.find(key); it != _clips.end() && it->second->IsAlive()) return it->second;
    std::string why;
    auto clip = SoundClipFactory::Make(entry, why);
    if (!clip) {
        base::Log::Warning("SoundManager: the sound '" + database + "/" + entry.name +
                           "' cannot be played: " + why);
        return nullptr;
    }
    _clips[key] = clip;
    return clip;
}

std::shared_ptr<SoundController> SoundManager::Start(const std::string& database,
                                                     const std::string& soundName,
                                                     std::shared_ptr<engine::AudioClip> clip, bool loop,
                                                     float volume) {
    const std::string objectName = (database.empty() ? std::string("Clip") : database) + "." + soundName;
    auto& object = Root().CreateChild(objectName);
    auto& player = object.AddComponent<SoundPlayer>(database, soundName);
    player.Play(std::move(clip), loop, volume);
    base::Log::Trace("SoundManager: playing " + objectName);
    return std::make_shared<SoundController>(player);
}

engine::SceneObject& SoundManager::Root() {
    if (auto* root = _root.Get(); root && !root->IsDestroyPending()) return *root;
    engine::Engine& e = engine::Engine::Current();
    engine::SceneObject& root = e.CreateObject(RootName);
    e.DontDestroyOnLoad(root);
    _root = root;
    return root;
}

template <typename Fn>
void SoundManager::ForEachPlayer(Fn fn) const {
    auto* root = _root.Get();
    if (!root) return;
    for (auto* child : root->Children())
        if (auto* player = child->GetComponent<SoundPlayer>()) fn(*player);
}

bool SoundManager::IsPlaying(const std::string& database, const std::string& soundName) const {
    bool playing = false;
    ForEachPlayer([&](const SoundPlayer& p) {
        playing = playing || (p.Database() == database && p.SoundName() == soundName && p.IsPlaying());
    });
    return playing;
}

int SoundManager::PlayingCount() const {
    int count = 0;
    ForEachPlayer([&](const SoundPlayer& p) { count += p.IsPlaying() ? 1 : 0; });
    return count;
}

void SoundManager::StopAllSounds() {
    ForEachPlayer([](SoundPlayer& p) { p.Stop(); });
}

}  // namespace ui
