/*
 * Records the microphone into an AudioClip, one recording at a time. The static methods check the
 * device name and reach the current engine's Recorder; Start sets up a clip, and a frame callback
 * then moves samples from MicrophoneFeed into it. The recorder drops its clip when the recording
 * ends, so the caller's pointer is what keeps the audio.
 */
#include "engine/Microphone.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/MicrophoneFeed.h"

namespace engine {
namespace {

// At both limits a clip has 3600 * 192000 = 691200000 samples, which still fits an int.
constexpr int kMaxLengthSec = 3600;
constexpr int kMaxFrequency = 192000;

bool IsOurDevice(const std::string& name) {
    return name.empty() || name == MicrophoneFeed::kDeviceName;
}

// The recording of one engine; written by a frame callback registered with its first Start.
class Recorder {
public:
    std::shared_ptr<AudioClip> Start(Engine& engine, bool loop, int lengthSec, int frequency) {
        // Registered once and kept for later recordings; Capture returns at once while nothing is
        // recording.
        if (!_callback)
            _callback = engine.AddFrameCallback(Phase::Input, [this, &engine] { Capture(engine); });
        // The recording under way ends and its clip is let go before the new one is made, so the
        // two are never held together here.
        End();
        _clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
        _loop = loop;
        _recording = true;
        _position = 0;
        _written = 0;
        _elapsed = 0;
        _startFrame = engine.GetTime().frameCount();
        return _clip;
    }
    // The clip belongs to whoever started the recording; the recorder keeps it only while it
    // writes into it.
    void End() {
        _recording = false;
        _position = 0;
        _clip.reset();
    }
    bool IsRecording() const { return _recording; }
    int Position() const { return _recording ? _position : 0; }

private:
    void Capture(Engine& engine) {
        // The frame in which Start ran adds nothing; counting begins with the next frame's delta
        // time.
        if (!_recording || engine.GetTime().frameCount() == _startFrame) return;
        auto& feed = MicrophoneFeed::Of(engine.GetDevice());
        if (!feed.IsPresent() || !_clip->IsAlive()) {
            End();
            return;
        }
        const int frequency = _clip->Frequency();
        _elapsed += engine.GetTime().unscaledDeltaTime();
        // Samples due come from the total time, not from each delta, so fractions are not lost: at
        // 16000 Hz and 60 frames a second, the first three frames give 266, 267 and 267, 800 in
        // all. The small addend keeps a product just under a whole number from being floored to
        // one less.
        const auto due = static_cast<long long>(std::floor(_elapsed * frequency + 1e-6)) - _written;
        if (due <= 0) return;
        _written += due;
        _buffer.resize(static_cast<std::size_t>(due));
        feed.Read(_buffer, frequency);
        std::span<const float> rest(_buffer);
        while (!rest.empty()) {
            // _position is below the clip's length here, so each pass copies at least one sample.
            // In a looping clip of 100 samples, with position 90 and 25 due, it writes 10 at 90,
            // then 15 at 0.
            const auto room = static_cast<std::size_t>(_clip->Samples() - _position);
            const std::size_t n = std::min(room, rest.size());
            _clip->SetData(rest.first(n), _position);
            rest = rest.subspan(n);
            _position += static_cast<int>(n);
            if (_position == _clip->Samples()) {
                if (!_loop) {
                    // End lets go of the clip, so the loop must not go on; samples left in rest
                    // are dropped.
                    End();
                    return;
                }
                _position = 0;
            }
        }
    }

    CallbackId _callback = 0;
    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    bool _recording = false;
    int _position = 0;
    long long _written = 0;
    double _elapsed = 0;
    long _startFrame = 0;
    std::vector<float> _buffer;
};

Recorder& CurrentRecorder() {
    return Engine::Current().Static<Recorder>();
}

}  // namespace

std::vector<std::string> Microphone::Devices() {
    if (!MicrophoneFeed::Current().IsPresent()) return {};
    return {MicrophoneFeed::kDeviceName};
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& deviceName, bool loop, int lengthSec,
                                             int frequency) {
    Engine& engine = Engine::Current();
    // The checks run before the recorder is touched, so a refused request leaves a recording under
    // way running.
    if (!MicrophoneFeed::Of(engine.GetDevice()).IsPresent()) {
        base::Log::Warning("Microphone: this device has no microphone");
        return nullptr;
    }
    if (!IsOurDevice(deviceName)) {
        base::Log::Warning(fmt::format("Microphone: no device named '{}'", deviceName));
        return nullptr;
    }
    if (lengthSec < 1 || lengthSec > kMaxLengthSec || frequency < 1 || frequency > kMaxFrequency) {
        base::Log::Warning(fmt::format("Microphone: cannot record {} s at {} Hz", lengthSec, frequency));
        return nullptr;
    }
    return engine.Static<Recorder>().Start(engine, loop, lengthSec, frequency);
}

void Microphone::End(const std::string& deviceName) {
    if (IsOurDevice(deviceName)) CurrentRecorder().End();
}

bool Microphone::IsRecording(const std::string& deviceName) {
    return IsOurDevice(deviceName) && CurrentRecorder().IsRecording();
}

int Microphone::GetPosition(const std::string& deviceName) {
    return IsOurDevice(deviceName) ? CurrentRecorder().Position() : 0;
}

}  // namespace engine
