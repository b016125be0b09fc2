#include "media/common/MicrophoneInput.h"

#include <algorithm>
#include <array>
#include <cmath>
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
    if (_device.empty()) {
        const std::vector<std::string> devices = engine::Microphone::Devices();
        if (!devices.empty()) _device = devices.front();
    }
    if (_device.empty()) return;  // no microphone: the meter stays at 0
    // A recording under way keeps the device; Update starts the loop once it is free.
    if (engine::Microphone::IsRecording(_device)) return;
    _clipRecord = MicrophoneClaim::Start(_device, true, LoopLengthSec, Frequency);
}

void MicrophoneInput::StopMicrophone() {
    MicrophoneClaim::EndIfRecordingInto(_device, _clipRecord.get());
}

void MicrophoneInput::OnEnable() {
    InitMic();
    _isInitialized = true;
}

void MicrophoneInput::OnDisable() {
    StopMicrophone();
}

void MicrophoneInput::OnDestroy() {
    StopMicrophone();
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
        StopMicrophone();
        base::Log::Info("Stop Mic");
        _isInitialized = false;
    }
}

void MicrophoneInput::Update() {
    if (_isInitialized && !MicrophoneClaim::IsRecordingInto(_device, _clipRecord.get())) InitMic();
    const float level = MeasureLevel();
    SetMicLoudness(level);
    if (auto* fill = image.Get()) fill->SetFillAmount(level);
    if (auto* label = text.Get()) label->SetText(fmt::format("{:.2f} dB", level));
}

float MicrophoneInput::MeasureLevel() const {
    if (!MicrophoneClaim::IsRecordingInto(_device, _clipRecord.get())) return 0;
    const int offset = engine::Microphone::GetPosition(_device) - (SAMPLE_WINDOW + 1);
    if (offset < 0) return 0;
    std::array<float, SAMPLE_WINDOW> window{};
    if (!_clipRecord->GetData(window, offset)) return 0;
    double sum = 0;
    for (const float sample : window) sum += static_cast<double>(sample) * sample;
    const double rms = std::sqrt(sum / SAMPLE_WINDOW);
    const double level = 20.0 * std::log10(rms / kReferenceRms);
    return static_cast<float>(std::max(level, static_cast<double>(kSilenceDb)));
}

}  // namespace vexo::common
