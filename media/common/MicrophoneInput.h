#pragma once

#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace vexo::common {

// The microphone loudness meter: while enabled it keeps the microphone recording in a loop and
// publishes, every frame, the level of the latest samples in decibels (MicLoudness, one value
// per engine), showing it on an optional fill image and text.
//
// The level is 20 * log10(rms / 0.1) of the SAMPLE_WINDOW samples ending two before the write
// position (0 dB at an RMS of 0.1, +20 dB at full scale), never below -160; it is 0 in a frame
// where nothing can be measured: fewer than SAMPLE_WINDOW + 1 samples written since the loop
// began, no microphone, or the device taken by a recording (RecordHelper). The meter leaves such
// a recording alone and starts its loop again once the device is free. Only the newest samples
// are read, so the loop is short; a window that reaches back past the loop's start is read from
// the end of the clip, where the loop wrote just before.
class MicrophoneInput : public engine::Component {
public:
    static constexpr int SAMPLE_WINDOW = 128;
    static constexpr int LoopLengthSec = 3;
    static constexpr int Frequency = 44100;

    explicit MicrophoneInput(engine::SceneObject& owner, ui::Image* image_ = nullptr,
                             ui::Text* text_ = nullptr);

    // The latest level in decibels.
    static float MicLoudness();
    static void SetMicLoudness(float decibels);

    // Ends the meter's recording until the component is enabled again or the app regains focus.
    void StopMicrophone();

    const std::string& Device() const { return _device; }
    bool IsInitialized() const { return _isInitialized; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Shows the level: the image's fill is the level as it is (so empty at 0 dB and below), the
    // text the level with two decimals and " dB".
    engine::Ref<ui::Image> image;
    engine::Ref<ui::Text> text;

private:
    void InitMic();
    // Ends the meter's recording, if the device still records into its clip, and lets the clip go.
    void EndMic();
    // Counts the samples the loop has written since it began (up to a window and its margin),
    // from the write position's advance.
    void TrackPosition();
    float MeasureLevel() const;

    std::string _device;
    std::shared_ptr<engine::AudioClip> _clipRecord;
    bool _isInitialized = false;
    int _lastPosition = 0;
    int _written = 0;
};

}  // namespace vexo::common
