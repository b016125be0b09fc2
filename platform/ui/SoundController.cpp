/*
 * Passes calls on to the player through a reference tested at each use; the names are copies, so
 * they stay readable without it.
 */
#include "ui/SoundController.h"

#include "ui/SoundPlayer.h"

namespace ui {

SoundController::SoundController(SoundPlayer& player)
    : _player(player), _database(player.Database()), _soundName(player.SoundName()), _valid(true) {}

void SoundController::Stop() {
    if (auto* player = _player.Get()) player->Stop();
}

bool SoundController::IsPlaying() const {
    const auto* player = _player.Get();
    return player && player->IsPlaying();
}

}  // namespace ui
