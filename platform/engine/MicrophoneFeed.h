#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/Random.h"

namespace engine {

class Device;

// What the simulated phone's microphone hears. It is device state (Of(device)), so it outlives
// an app restart. The session chooses the sound: silence, a tone, a WAV file, or a burst of
// breath noise. Its timeline runs as it is heard: each Read takes the next stretch of sound, so
// a file plays, and a burst lasts, for that much recorded time. Everything is deterministic
// (the noise is seeded).
class MicrophoneFeed {
public:
    // The name of the phone's only microphone.
    static constexpr const char* kDeviceName = "Built-in Microphone";

    enum class Source { Silence, Tone, File };

    static MicrophoneFeed& Of(Device& device);
    // The feed of the current engine's device.
    static MicrophoneFeed& Current();

    // A phone without a microphone lists no devices and records nothing.
    bool IsPresent() const { return _present; }
    void SetPresent(bool present) { _present = present; }

    void Silence();
    // A sine of `hz` at `dbfs` (peak amplitude 10^(dbfs / 20)).
    void Tone(double hz, double dbfs);
    // Plays a 16-bit PCM WAV (channels mixed down, resampled to the nearest sample), then
    // silence. False, leaving the source as it was, when the file cannot be read as such a WAV.
    bool File(const std::filesystem::path& wav);
    // White noise peaking at -6 dBFS for `seconds` of heard time, then back to the source that
    // was playing (which waits meanwhile). A new burst replaces one under way; choosing a source
    // ends it.
    void Blow(double seconds);

    Source CurrentSource() const { return _source; }
    bool IsBlowing() const { return _blowLeft > 0; }
    // The source as a session would write it ("silence", "tone 1000 Hz -6 dBFS", "file x.wav",
    // with " + blow" during a burst).
    std::string Describe() const;

    // The next out.size() mono samples, heard at `frequency` samples a second.
    void Read(std::span<float> out, int frequency);

private:
    float NextFileSample(double t);

    bool _present = true;
    Source _source = Source::Silence;
    double _toneHz = 0;
    double _toneDbfs = 0;
    double _toneAmplitude = 0;
    double _tonePhase = 0;  // in cycles, 0..1
    std::filesystem::path _filePath;
    std::vector<float> _file;  // mono
    int _fileFrequency = 0;
    double _fileTime = 0;  // seconds heard of the file
    double _blowLeft = 0;  // seconds
    base::Random _noise{0x6d6963u};
};

}  // namespace engine
