#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "base/Files.h"
#include "di/IDisposable.h"
#include "engine/AudioClip.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "media/helper/CountdownRecorder.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "ui/SoundController.h"

namespace vexo::scene::show::model {

// The greeting card being made: its three texts, its picture, the spoken message of at most ten
// seconds, and the playback of that message and of the card's music. Shared by the card form,
// the card preview and the picture preview. Main thread only.
class GreetingCardModel : public di::IDisposable {
public:
    // The playback type of the card preview; any other type means the card form.
    static constexpr const char* PreviewType = "preview";
    // The longest message, in seconds.
    static constexpr int RecordSeconds = 10;

    GreetingCardModel();
    ~GreetingCardModel() override;
    GreetingCardModel(const GreetingCardModel&) = delete;
    GreetingCardModel& operator=(const GreetingCardModel&) = delete;

    rx::ReactiveProperty<std::string>& From() { return _from; }
    rx::ReactiveProperty<std::string>& To() { return _to; }
    rx::ReactiveProperty<std::string>& Content() { return _content; }
    // The seconds the running recording has left.
    rx::ReactiveProperty<int>& Countdown() { return _countdown; }
    rx::ReactiveProperty<bool>& Recording() { return _recording; }
    // The message plays on the card form.
    rx::ReactiveProperty<bool>& Playing() { return _playing; }
    rx::ReactiveProperty<bool>& ReviewMusicPlaying() { return _reviewMusicPlaying; }
    // The message plays in the card preview.
    rx::ReactiveProperty<bool>& ReviewRecordPlaying() { return _reviewRecordPlaying; }

    // A message has been recorded (and not cleared).
    bool HadRecord() const;

    // The card's picture, owned by the model from here on; the one it replaces is destroyed.
    void SetPicture(std::shared_ptr<engine::Texture2D> picture);
    const std::shared_ptr<engine::Texture2D>& Picture() const { return _picture; }
    // A sprite over the whole picture (centre pivot, 100 pixels per unit); null without one.
    std::shared_ptr<engine::Sprite> GetPictureSprite() const;

    // Records the microphone for ten seconds at most, counting down once a second. Ignored while
    // a recording runs.
    void StartRecord();
    // Ends the recording; what was recorded becomes the message. Ignored while none runs.
    void StopRecord();
    // Plays the message for the card form (any type) or the preview ("preview"), and stops by
    // itself at the end of the clip.
    void StartPlayRecord(const std::string& type);
    void StopPlayRecord(const std::string& type);
    // Plays the card music once through, stopping by itself at its end.
    void StartPlayMusic();
    void StopPlayMusic();
    // Discards the message.
    void ClearRecord();

    // The picture as JPEG (empty without a picture).
    base::Bytes GetPictureData() const;
    // The message as 16-bit PCM WAV, or none.
    std::optional<base::Bytes> GetRecordData() const;

    // The scene closes: a running recording is dropped and the microphone freed, every sound
    // stopped, the picture and the message destroyed.
    void Dispose() override;

private:
    static bool IsPreview(const std::string& type);
    rx::ReactiveProperty<bool>& FlagOf(const std::string& type);
    rx::SerialDisposable& EndOf(const std::string& type);
    void KeepRecord(const std::shared_ptr<engine::AudioClip>& clip);

    rx::ReactiveProperty<std::string> _from{std::string{}};
    rx::ReactiveProperty<std::string> _to{std::string{}};
    rx::ReactiveProperty<std::string> _content{std::string{}};
    rx::ReactiveProperty<int> _countdown{RecordSeconds};
    rx::ReactiveProperty<bool> _recording{false};
    rx::ReactiveProperty<bool> _playing{false};
    rx::ReactiveProperty<bool> _reviewMusicPlaying{false};
    rx::ReactiveProperty<bool> _reviewRecordPlaying{false};

    std::shared_ptr<engine::Texture2D> _picture;
    std::shared_ptr<engine::AudioClip> _recordClip;
    std::shared_ptr<ui::SoundController> _recordPlayer;
    std::shared_ptr<ui::SoundController> _musicPlayer;
    // After the properties it counts down and raises.
    helper::CountdownRecorder _recorder{_countdown, _recording};
    // The pending end-of-clip stops: the card form's and the preview's.
    std::array<rx::SerialDisposable, 2> _recordEnd;
    rx::SerialDisposable _musicEnd;
    bool _disposed = false;
};

}  // namespace vexo::scene::show::model
