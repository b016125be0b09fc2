#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "rx/Disposable.h"

namespace vexo::common {

// The shared design of the frame-by-frame sprite animators: a list of sprites flipped through by
// a repeating timer (first step startIn seconds after Play, then one every `speed` seconds), once
// or in a loop, forward or back and forth, with pause and resume. What a frame is drawn on is the
// subclass's: each frame, while playing, the current sprite is shown on it; when a run ends or is
// paused the last shown sprite stays.
//
// A step while paused only marks the animator as not playing (the timer runs on and the frame is
// kept). Otherwise, forward: the next frame, or frame 0 when looping, or the end of the run.
// Back and forth: forward to the last frame, which is held one more step while turning, back to
// frame 0, held one more step while turning again when looping, or the end of the run.
class FrameAnimation : public engine::Component {
public:
    // Set by the scene assembly.
    std::string animationName;
    float startIn = 0;
    float speed = 0.1f;
    bool automaticallyStart = false;
    bool autoStartLoop = false;
    bool autoStartReverse = false;
    std::vector<std::shared_ptr<engine::Sprite>> frames;

    // Clears the pause, takes the mode, cancels a running timer and, with `restart`, goes back to
    // the first frame going forward; then starts the timer.
    void Play(bool reverse, bool loop, bool restart);
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }

    bool IsPlaying() const { return _isPlaying; }
    bool IsPaused() const { return _paused; }
    // The index of the current frame.
    std::uint16_t Id() const { return _id; }
    bool Reversing() const { return _reversing; }

    // Finds what the frames are drawn on; plays at once when automaticallyStart.
    void Start() override;
    // Shows the current frame while playing.
    void Update() override;
    void OnDestroy() override;

protected:
    explicit FrameAnimation(engine::SceneObject& owner) : Component(owner) {}

    // Looks up what the frames are drawn on (when the component starts).
    virtual void FindTarget() = 0;
    // Whether that exists.
    virtual bool HasTarget() const = 0;
    virtual void ShowFrame(const std::shared_ptr<engine::Sprite>& sprite) = 0;

private:
    void StepFrame();
    void EndRun();

    bool _isPlaying = false;
    std::uint16_t _id = 0;
    bool _reverse = true;
    bool _reversing = false;
    bool _loop = false;
    bool _paused = false;
    rx::SerialDisposable _timer;
};

}  // namespace vexo::common
