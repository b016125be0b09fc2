#pragma once

#include <memory>
#include <string>

#include "engine/AudioClip.h"

namespace vexo::common {

// The device has one recording at a time, and the app has two users of it: the recorder and the
// loudness meter. Both start through here, so each can tell whether the device still records
// into its own clip before it reads the write position or ends the recording: the last start
// holds the device, and nobody ends or measures a recording that is not theirs.
class MicrophoneClaim {
public:
    // Starts the device into a fresh clip (see engine::Microphone::Start) and holds the device for
    // it; null when the device cannot record.
    static std::shared_ptr<engine::AudioClip> Start(const std::string& device, bool loop, int lengthSec,
                                                    int frequency);
    // Whether the device is recording, and into `clip`.
    static bool IsRecordingInto(const std::string& device, const engine::AudioClip* clip);
    // Ends the device's recording when it is the one into `clip`; otherwise leaves it running.
    static void EndIfRecordingInto(const std::string& device, const engine::AudioClip* clip);
};

}  // namespace vexo::common
