#pragma once

#include <string>

#include "engine/Object.h"

namespace ui {

class SoundPlayer;

// What the sound manager hands back for one play: it stops that sound and tells whether it still
// plays. A controller for a sound that could not be played does nothing and never plays.
class SoundController {
public:
    SoundController() = default;
    explicit SoundController(SoundPlayer& player);

    // Stops the sound (harmless once it has ended or was stopped).
    void Stop();
    bool IsPlaying() const;
    // Whether a sound was started for this controller at all.
    bool IsValid() const { return _valid; }

    const std::string& Database() const { return _database; }
    const std::string& SoundName() const { return _soundName; }

private:
    engine::Ref<SoundPlayer> _player;
    std::string _database;
    std::string _soundName;
    bool _valid = false;
};

}  // namespace ui
