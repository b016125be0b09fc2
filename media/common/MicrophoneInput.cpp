#include "media/common/MicrophoneInput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Microphone.h"
#include "media/common/MicrophoneClaim.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace vexo::common {
namespace {

constexpr float kSilenceDb = -160.0f;
constexpr double kReferenceRms = 0.1;

struct Loudness {
    float decibels = 0;
};

Loudness& CurrentLoudness() {
    return engine::Engine::Current().Static<Loudness>();
}

// Reads `out.size()` samples of a looping mono clip from `offset`, which may lie up to one loop
// before its start; a read that runs past the clip's end goes on from its start.
bool ReadLoop(const engine::AudioClip& clip, std::span<float> out, int offset) {
    const int length = clip.Samples();
    if (length <= 0 || out.size() > static_cast<std::size_t>(length)) return false;
    if (offset < 0) offset += length;
    if (offset < 0 || offset >= length) return false;
    const std::size_t tail = std::min(out.size(), static_cast<std::size_t>(length - offset));
    return clip.GetData(out.first(tail), offset) && clip.GetData(out.subspan(tail), 0);
}

}  // namespace

MicrophoneInput::MicrophoneInput(engine::SceneObject& owner, ui::Image* image_, ui::Text* text_)
    : Component(owner), image(image_), text(text_) {}

float MicrophoneInput::MicLoudness() {
    return CurrentLoudness().decibels;
}

void MicrophoneInput::SetMicLoudness(float decibels) {
    CurrentLoudness().decibels = decibels;
}

void MicrophoneInput::InitMic() {
    // The clip of an earlier loop is let go before a new one is made (and while a recording
    // holds the device).
    _clipRecord.reset();
    _lastPosition = 0;
    _written = 0;
    if (_device.empty()) {
        const std::vector<std::string> devices = engine::Microphone::Devices();
        if (!devices.empty()) _device = devices.front();
    }
    if (_device.empty()) return;  // no microphone: the meter stays at 0
    // A recording under way keeps the device; Update starts the loop once it is free.
    if (engine::Microphone::IsRecording(_device)) return;
    _clipRecord = MicrophoneClaim::Start(_device, true, LoopLengthSec, Frequency);
}

void MicrophoneInput::EndMic() {
    MicrophoneClaim::EndIfRecordingInto(_device, _clipRecord.get());
    _clipRecord.reset();
}

void MicrophoneInput::StopMicrophone() {
    EndMic();
    // Stopped on purpose: Update does not start the loop again by itself.
    _isInitialized = false;
}

void MicrophoneInput::OnEnable() {
    InitMic();
    _isInitialized = true;
}

void MicrophoneInput::OnDisable() {
    EndMic();
}

void MicrophoneInput::OnDestroy() {
    EndMic();
}

void MicrophoneInput::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        base::Log::Info("Focus");
        if (!_isInitialized) {
            base::Log::Info("Init Mic");
            InitMic();
            _isInitialized = true;
        }
    } else {
        base::Log::Info("Pause");
        EndMic();
        base::Log::Info("Stop Mic");
        _isInitialized = false;
    }
}

void MicrophoneInput::Update() {
    // A loop that a recording took the device from starts again once the device is free.
    if (_isInitialized && !MicrophoneClaim::IsRecordingInto(_device, _clipRecord.get())) InitMic();
    TrackPosition();
    const float level = MeasureLevel();
    SetMicLoudness(level);
    if (auto* fill = image.Get()) fill->SetFillAmount(level);
    if (auto* label = text.Get()) label->SetText(fmt::format("{:.2f} dB", level));
}

void MicrophoneInput::TrackPosition() {
    if (!MicrophoneClaim::IsRecordingInto(_device, _clipRecord.get())) return;
    const int position = engine::Microphone::GetPosition(_device);
    // A position behind the last one has wrapped past the loop's end.
    const int advance = position >= _lastPosition ? position - _lastPosition
                                                  : position + _clipRecord->Samples() - _lastPosition;
    // Counted only as far as the measurement needs to know.
    _written = std::min(_written + advance, SAMPLE_WINDOW + 1);
    _lastPosition = position;
}

float MicrophoneInput::MeasureLevel() const {
    if (!MicrophoneClaim::IsRecordingInto(_device, _clipRecord.get())) return 0;
    if (_written < SAMPLE_WINDOW + 1) return 0;
    std::array<float, SAMPLE_WINDOW> window{};
    if (!ReadLoop(*_clipRecord, window, _lastPosition - (SAMPLE_WINDOW + 1))) return 0;
    double sum = 0;
    for (const float sample : window) sum += static_cast<double>(sample) * sample;
    const double rms = std::sqrt(sum / SAMPLE_WINDOW);
    const double level = 20.0 * std::log10(rms / kReferenceRms);
    return static_cast<float>(std::max(level, static_cast<double>(kSilenceDb)));
}

}  // namespace vexo::common
