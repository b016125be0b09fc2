#include "ui/SoundPlayer.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace ui {

SoundPlayer::SoundPlayer(engine::SceneObject& owner, std::string database, std::string soundName)
    : Component(owner), _database(std::move(database)), _soundName(std::move(soundName)) {
    auto& source = owner.AddComponent<engine::AudioSource>();
    // The manager starts the sound itself; the source must not start it again in its first frame.
    source.SetPlayOnAwake(false);
    _source = source;
}

void SoundPlayer::Play(std::shared_ptr<engine::AudioClip> clip, bool loop, float volume) {
    auto* source = _source.Get();
    if (!source || _finished) return;
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    source->SetVolume(volume);
    source->Play();
    if (!source->IsPlaying()) Finish();
}

void SoundPlayer::Stop() {
    if (auto* source = _source.Get()) source->Stop();
    Finish();
}

bool SoundPlayer::IsPlaying() const {
    const auto* source = _source.Get();
    return !_finished && source && source->IsPlaying();
}

void SoundPlayer::Update() {
    const auto* source = _source.Get();
    if (!_finished && (!source || (!source->IsPlaying() && !source->IsPaused()))) Finish();
}

void SoundPlayer::Finish() {
    if (_finished) return;
    _finished = true;
    engine::Engine::Current().Destroy(GameObject());
}

}  // namespace ui
