#pragma once

#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace ui {

// One playing sound of the sound manager: its own object under the manager's root, with an
// audio source. Once the sound has ended (or was stopped) the object goes away.
class SoundPlayer : public engine::Component {
public:
    SoundPlayer(engine::SceneObject& owner, std::string database, std::string soundName);

    const std::string& Database() const { return _database; }
    const std::string& SoundName() const { return _soundName; }
    engine::AudioSource* Source() const { return _source.Get(); }

    // Starts `clip` at once.
    void Play(std::shared_ptr<engine::AudioClip> clip, bool loop, float volume);
    // Stops the sound and removes the player (at the end of the frame).
    void Stop();
    bool IsPlaying() const;

    void Update() override;

private:
    void Finish();

    std::string _database;
    std::string _soundName;
    engine::Ref<engine::AudioSource> _source;
    bool _finished = false;
};

}  // namespace ui
