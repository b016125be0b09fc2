#pragma once

#include <functional>
#include <memory>

#include "engine/AudioClip.h"

namespace vexo::helper {

// Records the microphone into a clip of a fixed maximum length and hands the caller the clip
// trimmed to what was recorded. Its state belongs to the current engine.
//
// A recording takes the device from the loudness meter (MicrophoneInput), which yields until the
// device is free again. Without a microphone nothing is recorded and nothing is logged by the
// start; StopRecording still hands over a clip.
class RecordHelper {
public:
    using ClipCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    // Samples per second of every recording.
    static constexpr int Frequency = 44100;

    // The length in seconds that callers record and count down from; 30 until one sets it.
    static int LengthSec();
    static void SetLengthSec(int seconds);

    // Starts recording the first microphone into a new clip of `length` + 1 seconds (not
    // looping); a recording under way is replaced, and a clip handed out before stays the
    // caller's.
    static void StartRecording(int length);
    // Ends the recording and calls `callback` (when given) before returning, with a clip of the
    // recorded length, the recording's channels and frequency; the recording clip is destroyed.
    // A recording that filled its clip ended by itself and comes whole. When there is nothing to
    // hand over (no microphone, no sample recorded yet, no recording started) the clip is one
    // silent frame long: never null and always alive, since the engine has no empty clips.
    static void StopRecording(const ClipCallback& callback);
    // Logs "Microphone.device: <name>" for each device and tells whether there is one.
    static bool HasMicrophone();
};

}  // namespace vexo::helper
