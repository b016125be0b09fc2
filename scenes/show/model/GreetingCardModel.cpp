/*
 * Keeps the card's picture and spoken message as engine assets, which the model itself destroys
 * when it replaces or drops them, and plays the message and the music. The recorder hands its clip
 * to KeepRecord, and playback and GetRecordData work on the clip stored there. Starting a playback
 * stops the earlier sound of its kind, raises a flag and sets a timer for the clip's length that
 * calls the matching stop. Once Dispose has run, the start methods do nothing.
 */
#include "scenes/show/model/GreetingCardModel.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "codec/Wav.h"
#include "engine/SceneObject.h"
#include "media/extension/TextureExtension.h"
#include "rx-engine/Timers.h"
#include "shell/core/SoundNames.h"
#include "ui/SoundManager.h"
#include "ui/SoundPlayer.h"

namespace vexo::scene::show::model {

namespace {

// A clip can have been destroyed as an asset while its pointer is still held, so both are checked.
bool Alive(const std::shared_ptr<engine::AudioClip>& clip) {
    return clip && clip->IsAlive();
}

// The length of the clip that the newest playing sound of (database, name) plays; 0 when none
// plays (an unknown sound, or one whose clip could not be made).
double PlayingClipSeconds(const std::string& database, const std::string& soundName) {
    auto* root = ui::SoundManager::Instance().ExistingRoot();
    if (!root) return 0;
    const auto children = root->Children();
    // Goes from the back, where the newest child is; a stopped player of the same sound is passed
    // over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* player = (*it)->GetComponent<ui::SoundPlayer>();
        if (!player || player->Database() != database || player->SoundName() != soundName) continue;
        if (!player->IsPlaying() || !player->Source()) continue;
        const auto& clip = player->Source()->Clip();
        return clip ? clip->Length() : 0;
    }
    return 0;
}

// Takes the pointer by reference and empties it, so that a second stop finds nothing to do.
void Stop(std::shared_ptr<ui::SoundController>& controller) {
    if (controller) controller->Stop();
    controller.reset();
}

}  // namespace

GreetingCardModel::GreetingCardModel() = default;

// After Dispose both pointers are empty, so nothing is destroyed twice.
GreetingCardModel::~GreetingCardModel() {
    // Without the engine's loop there is nothing left to stop; only the memory goes.
    if (_picture) engine::DestroyAsset(*_picture);
    if (_recordClip) engine::DestroyAsset(*_recordClip);
}

bool GreetingCardModel::IsPreview(const std::string& type) {
    return type == PreviewType;
}

rx::ReactiveProperty<bool>& GreetingCardModel::FlagOf(const std::string& type) {
    return IsPreview(type) ? _reviewRecordPlaying : _playing;
}

// The preview has index 1 and every other type index 0, so `at` stays within the two entries.
rx::SerialDisposable& GreetingCardModel::EndOf(const std::string& type) {
    return _recordEnd.at(IsPreview(type) ? 1 : 0);
}

bool GreetingCardModel::HadRecord() const {
    return Alive(_recordClip);
}

// Setting the same picture again keeps it; null destroys the old one and leaves the card without a
// picture.
void GreetingCardModel::SetPicture(std::shared_ptr<engine::Texture2D> picture) {
    if (_picture && _picture != picture) engine::DestroyAsset(*_picture);
    _picture = std::move(picture);
}

// A picture that has been destroyed, or has width 0, counts as none.
std::shared_ptr<engine::Sprite> GreetingCardModel::GetPictureSprite() const {
    if (!_picture || !_picture->IsAlive() || _picture->Width() == 0) return nullptr;
    return extension::TextureExtension::ToSprite(_picture);
}

void GreetingCardModel::StartRecord() {
    if (_disposed) return;
    _recorder.Start(RecordSeconds);
}

void GreetingCardModel::StopRecord() {
    _recorder.Stop([this](std::shared_ptr<engine::AudioClip> clip) { KeepRecord(clip); });
}

void GreetingCardModel::KeepRecord(const std::shared_ptr<engine::AudioClip>& clip) {
    base::Log::Info(fmt::format("{}", static_cast<float>(clip->Length())));
    // The recorder hands over one silent frame when the microphone gave nothing: that is no
    // message, and a message recorded before stays.
    if (clip->Samples() > 1) {
        // The new message replaces the old clip. The comparison matters if the same clip comes in
        // again: it would otherwise be destroyed and then kept.
        if (_recordClip && _recordClip != clip) engine::DestroyAsset(*_recordClip);
        _recordClip = clip;
    } else {
        base::Log::Warning("GreetingCardModel: nothing was recorded; the card keeps its message");
        engine::DestroyAsset(*clip);
    }
}

void GreetingCardModel::StartPlayRecord(const std::string& type) {
    if (_disposed) return;
    // One message plays at a time.
    Stop(_recordPlayer);
    _recordPlayer = ui::SoundManager::Instance().Play(HadRecord() ? _recordClip : nullptr);
    FlagOf(type).SetValue(true);
    // Without a message the length is 0 and the end is due at once; a message of 4 seconds puts it
    // 4 seconds away.
    const double seconds = HadRecord() ? _recordClip->Length() : 0;
    EndOf(type).Set(rx::Timer(seconds, engine::TimeKind::Unscaled).Subscribe([this, type](long) {
        StopPlayRecord(type);
    }));
}

void GreetingCardModel::StopPlayRecord(const std::string& type) {
    Stop(_recordPlayer);
    EndOf(type).Dispose();
    FlagOf(type).SetValue(false);
}

void GreetingCardModel::StartPlayMusic() {
    if (_disposed) return;
    Stop(_musicPlayer);
    _musicPlayer = ui::SoundManager::Instance().Play(core::SoundData::Music, core::Music::GreetingCardMusic);
    _reviewMusicPlaying.SetValue(true);
    // Read after Play, because the search only accepts a player that is already playing. If it
    // finds none, the length is 0 and the end is due at once.
    const double seconds = PlayingClipSeconds(core::SoundData::Music, core::Music::GreetingCardMusic);
    _musicEnd.Set(
        rx::Timer(seconds, engine::TimeKind::Unscaled).Subscribe([this](long) { StopPlayMusic(); }));
}

void GreetingCardModel::StopPlayMusic() {
    Stop(_musicPlayer);
    _musicEnd.Dispose();
    _reviewMusicPlaying.SetValue(false);
}

void GreetingCardModel::ClearRecord() {
    if (_recordClip) engine::DestroyAsset(*_recordClip);
    _recordClip.reset();
}

base::Bytes GreetingCardModel::GetPictureData() const {
    if (!_picture || !_picture->IsAlive()) return {};
    return _picture->EncodeToJPG();
}

std::optional<base::Bytes> GreetingCardModel::GetRecordData() const {
    if (!HadRecord()) return std::nullopt;
    return codec::EncodeWav16(_recordClip->Data(), _recordClip->Channels(), _recordClip->Frequency());
}

void GreetingCardModel::Dispose() {
    if (_disposed) return;
    // Set before the flags are lowered, so that a listener reacting to them cannot start a sound
    // or a recording again.
    _disposed = true;
    if (_recording.Value())
        base::Log::Info("GreetingCardModel: the card closed while recording; the recording is dropped");
    if (_recorder.Drop()) _recording.SetValue(false);
    // The empty type is not PreviewType, so this ends the card form's playback and the next line
    // the preview's. Both come before ClearRecord, so that the message is stopped before its clip
    // is destroyed.
    StopPlayRecord({});
    StopPlayRecord(PreviewType);
    StopPlayMusic();
    ClearRecord();
    if (_picture) engine::DestroyAsset(*_picture);
    _picture.reset();
}

}  // namespace vexo::scene::show::model
