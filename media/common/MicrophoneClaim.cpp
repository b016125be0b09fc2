#include "media/common/MicrophoneClaim.h"

#include "engine/Engine.h"
#include "engine/Microphone.h"

namespace vexo::common {
namespace {

struct Holder {
    std::weak_ptr<engine::AudioClip> clip;
};

Holder& CurrentHolder() {
    return engine::Engine::Current().Static<Holder>();
}

}  // namespace

std::shared_ptr<engine::AudioClip> MicrophoneClaim::Start(const std::string& device, bool loop, int lengthSec,
                                                          int frequency) {
    auto clip = engine::Microphone::Start(device, loop, lengthSec, frequency);
    // A start that fails leaves the recording under way, if any, with its holder.
    if (clip) CurrentHolder().clip = clip;
    return clip;
}

bool MicrophoneClaim::IsRecordingInto(const std::string& device, const engine::AudioClip* clip) {
    return clip != nullptr && engine::Microphone::IsRecording(device) &&
           CurrentHolder().clip.lock().get() == clip;
}

void MicrophoneClaim::EndIfRecordingInto(const std::string& device, const engine::AudioClip* clip) {
    if (IsRecordingInto(device, clip)) engine::Microphone::End(device);
}

}  // namespace vexo::common
