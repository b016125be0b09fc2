#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioClipReader.h"
#include "engine/Component.h"

namespace engine {

// Plays a clip on the engine's clock. There is no sound output: playback is a position that
// runs on with the frames' unscaled time (audio ignores the time scale) from the frame after
// Play, and ends at the clip's end unless looping. Nothing is logged.
//
// While it plays, the source reads its clip up to the play position each frame (its Update),
// as a mixer would take it: a compressed clip is decoded a little at a time by the source's own
// decoder, made when the play starts and let go when it stops, so a clip loaded from an MP3
// never has to be held as samples to be played. GetOutputData gives what was last read.
//
// Play on awake: the source starts its clip in its first frame (its Start) when PlayOnAwake is
// set and it holds a clip by then, so a scene's assembly can set the clip after adding the
// source, as the editor would; it also starts whenever it is enabled again (its object shown
// again included). Disabling it stops it. Defaults: play on awake on, loop off, volume 1; a panel
// of sources that only code should start (a book's page narrations) sets play on awake off
// while it is assembled, before its first frame.
class AudioSource : public Component {
public:
    explicit AudioSource(SceneObject& owner) : Component(owner) {}

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A different clip stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // From the current time (the start after Stop or an ended play); resumes when paused and
    // starts over when already playing. Does nothing without a live clip or while disabled.
    void Play();
    // Keeps the time; IsPlaying is false until UnPause (or Play).
    void Pause();
    void UnPause();
    // Back to the start.
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    // The play position in seconds.
    double Time() const;
    // Clamped to the clip's length.
    void SetTime(double seconds);
    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }

    // The most recent samples of `channel` played up to this frame's update, the latest last, as
    // the clip holds them (volume and mute not applied); zeros where nothing was played (before
    // the start, while stopped, or a channel the clip lacks). At most OutputFrames are kept; a
    // longer `out` starts with zeros. Throws std::invalid_argument for a negative channel.
    void GetOutputData(std::span<float> out, int channel) const;
    static constexpr int OutputFrames = 4096;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string DebugState() const override;

private:
    enum class State { Stopped, Playing, Paused };
    static double Now();
    double ClipLength() const;
    // The position since the last (re)start, before wrapping or ending.
    double RawPosition() const;
    bool Ended() const;
    void Settle();
    // Starts reading the clip at the current offset (a play started, resumed or moved).
    void StartReading();
    void StopReading();
    // Reads the clip up to the play position into the output.
    void Pump();
    void Keep(std::span<const float> frames);

    std::shared_ptr<AudioClip> _clip;
    State _state = State::Stopped;
    double _offset = 0;  // position at _since (or while not playing)
    double _since = 0;   // engine unscaled time of the last (re)start
    bool _loop = false;
    bool _playOnAwake = true;
    bool _started = false;
    float _volume = 1;
    bool _mute = false;
    // While playing: the clip's reader, and how many frames since the last (re)start it has read
    // (counted as RawPosition counts, so past the clip's end while looping).
    std::unique_ptr<AudioClipReader> _reader;
    std::int64_t _read = 0;
    // The last OutputFrames frames read, a ring whose oldest frame is at _outputHead.
    std::vector<float> _output;
    int _outputChannels = 0;
    std::size_t _outputHead = 0;
    std::vector<float> _scratch;
};

}  // namespace engine
