#include "media/helper/RecordHelper.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Microphone.h"
#include "media/common/MicrophoneClaim.h"

namespace vexo::helper {
namespace {

using common::MicrophoneClaim;
using engine::AudioClip;

constexpr const char* kEmptyClipName = "Microphone";

struct State {
    int lengthSec = 30;
    std::string defaultMicrophone;
    // The recording clip while recording.
    std::shared_ptr<AudioClip> clip;
    bool recording = false;
};

State& CurrentState() {
    return engine::Engine::Current().Static<State>();
}

// What a stop hands over when there is nothing recorded.
std::shared_ptr<AudioClip> EmptyClip(const std::string& name, int channels, int frequency) {
    return AudioClip::Create(name.empty() ? kEmptyClipName : name, 1, channels, frequency);
}

// Frames recorded so far. The device reports 0 once a recording has stopped, so a recording
// that is no longer running filled its clip and ended by itself.
int RecordedFrames(const State& state) {
    if (MicrophoneClaim::IsRecordingInto(state.defaultMicrophone, state.clip.get()))
        return engine::Microphone::GetPosition(state.defaultMicrophone);
    return state.clip->Samples();
}

}  // namespace

int RecordHelper::LengthSec() {
    return CurrentState().lengthSec;
}

void RecordHelper::SetLengthSec(int seconds) {
    CurrentState().lengthSec = seconds;
}

void RecordHelper::StartRecording(int length) {
    State& state = CurrentState();
    const std::vector<std::string> devices = engine::Microphone::Devices();
    state.defaultMicrophone = devices.empty() ? std::string() : devices.front();
    state.clip = devices.empty()
                     ? nullptr
                     : MicrophoneClaim::Start(state.defaultMicrophone, false, length + 1, Frequency);
    state.recording = state.clip != nullptr;
}

void RecordHelper::StopRecording(const ClipCallback& callback) {
    State& state = CurrentState();
    if (!state.recording) {
        base::Log::Info("clip: null");
        state.clip.reset();
        if (callback) callback(EmptyClip(kEmptyClipName, 1, Frequency));
        return;
    }
    const std::shared_ptr<AudioClip> recording = state.clip;
    state.recording = false;
    base::Log::Info("clip: " + recording->Name());
    base::Log::Info(fmt::format("length: {}", static_cast<float>(recording->Length())));
    base::Log::Info(fmt::format("channels: {}", recording->Channels()));
    base::Log::Info(fmt::format("samples: {}", recording->Samples()));

    const int position = RecordedFrames(state);
    base::Log::Info(fmt::format("position: {}", position));
    MicrophoneClaim::EndIfRecordingInto(state.defaultMicrophone, recording.get());

    const std::span<const float> soundData = recording->Data();
    const auto kept = static_cast<std::size_t>(position) * static_cast<std::size_t>(recording->Channels());
    base::Log::Info(fmt::format("soundData: {}", soundData.size()));
    base::Log::Info(fmt::format("newData: {}", kept));

    std::shared_ptr<AudioClip> trimmed;
    if (position > 0) {
        trimmed =
            AudioClip::Create(recording->Name(), position, recording->Channels(), recording->Frequency());
        trimmed->SetData(soundData.first(kept), 0);
    } else {
        trimmed = EmptyClip(recording->Name(), recording->Channels(), recording->Frequency());
    }
    engine::DestroyAsset(recording);
    // The trimmed clip is the caller's: the recorder lets go of it once handed over, so that a
    // caller that replaces it (by its MP3's compressed clip) frees it.
    state.clip.reset();
    if (callback) callback(trimmed);
}

bool RecordHelper::HasMicrophone() {
    const std::vector<std::string> devices = engine::Microphone::Devices();
    for (const auto& device : devices) base::Log::Info("Microphone.device: " + device);
    return !devices.empty();
}

}  // namespace vexo::helper
