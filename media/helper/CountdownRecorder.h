#pragma once

#include "media/helper/RecordHelper.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace vexo::helper {

// A microphone recording of a fixed number of seconds, counted down once a second: the record
// scene's page recording and the greeting card's message. Start sets the recorder's length, the
// countdown to that length and the recording flag, starts the recording, then lowers the
// countdown by one each second until it reaches 0 (its owner stops the recording there). Stop
// ends the ticking before anything else, also when no recording runs, so that no tick follows a
// stop; then it stops the recording, hands the trimmed clip over and lowers the flag. Main thread
// only; the countdown and the flag are its owner's and must outlive it.
class CountdownRecorder {
public:
    CountdownRecorder(rx::ReactiveProperty<int>& countdown, rx::ReactiveProperty<bool>& recording)
        : _countdown(countdown), _recording(recording) {}
    CountdownRecorder(const CountdownRecorder&) = delete;
    CountdownRecorder& operator=(const CountdownRecorder&) = delete;

    // Records for up to `seconds`. Ignored while a recording runs.
    void Start(int seconds);
    // Ends the countdown; when a recording runs, stops it, calls `keep` with the clip of what was
    // recorded (before returning) and then sets the recording flag to false.
    void Stop(const RecordHelper::ClipCallback& keep);
    // Ends the countdown and a running recording without handing its clip over, leaving the flag
    // as it is (the owner is closing). Returns whether a recording ran.
    bool Drop();

private:
    rx::ReactiveProperty<int>& _countdown;
    rx::ReactiveProperty<bool>& _recording;
    rx::SerialDisposable _ticks;
};

}  // namespace vexo::helper
