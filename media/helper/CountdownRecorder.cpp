/*
 * Keeps a recording, its countdown and its flag in step; Start raises the flag, and Stop lowers it
 * again.
 */
#include "media/helper/CountdownRecorder.h"

#include "rx-engine/Timers.h"

namespace vexo::helper {

void CountdownRecorder::Start(int seconds) {
    if (_recording.Value()) return;
    // The length is read back from RecordHelper below, so the recording and the number of ticks
    // use the same value.
    RecordHelper::SetLengthSec(seconds);
    _countdown.SetValue(seconds);
    _recording.SetValue(true);
    RecordHelper::StartRecording(RecordHelper::LengthSec());
    _ticks.Set(rx::Interval(1).Take(RecordHelper::LengthSec()).Subscribe([this](long) {
        _countdown.SetValue(_countdown.Value() - 1);
    }));
}

void CountdownRecorder::Stop(const RecordHelper::ClipCallback& keep) {
    _ticks.Dispose();
    if (!_recording.Value()) return;
    RecordHelper::StopRecording(keep);
    // Lowered last, so whoever watches the flag sees it fall after `keep` was passed on.
    _recording.SetValue(false);
}

bool CountdownRecorder::Drop() {
    _ticks.Dispose();
    if (!_recording.Value()) return false;
    RecordHelper::StopRecording(nullptr);
    return true;
}

}  // namespace vexo::helper
