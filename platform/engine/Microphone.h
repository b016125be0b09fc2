#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace engine {

// The device's microphone, reached through the current engine (each engine starts with no
// recording). The one device is MicrophoneFeed::kDeviceName; an empty name means it too.
//
// A recording writes into a mono clip: in the input phase of every frame after Start, the
// frame's unscaled time times the frequency in samples, taken from the device's MicrophoneFeed,
// at the write position. A looping recording wraps to the clip's start; one that does not loop
// fills the clip and then stops by itself. Once a recording has stopped (by End or by filling its
// clip) GetPosition reports 0, as on a device, so a caller that trims the clip reads the position
// before ending it. Nothing is logged except a warning for a request that cannot be met.
class Microphone {
public:
    // The microphone's name, or nothing on a device without one.
    static std::vector<std::string> Devices();
    // Starts recording into a fresh clip of `lengthSec` seconds at `frequency`; a recording
    // already under way is ended first. Returns nullptr (with a warning) when the device has no
    // microphone, the name is not the microphone's, or the length (1..3600 s) or frequency
    // (1..192000) is out of range.
    static std::shared_ptr<AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec,
                                            int frequency);
    static void End(const std::string& deviceName);
    static bool IsRecording(const std::string& deviceName);
    // The write position in samples while recording; 0 otherwise.
    static int GetPosition(const std::string& deviceName);
};

}  // namespace engine
