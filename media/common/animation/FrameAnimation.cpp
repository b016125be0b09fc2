/*
 * Moves a frame index by timer and draws it separately in Update. Play arms the timer, StepFrame
 * moves the index or ends the run, and Update draws only while the playing flag is set.
 */
#include "media/common/animation/FrameAnimation.h"

#include "rx-engine/Timers.h"

namespace vexo::common {

void FrameAnimation::Play(bool reverse, bool loop, bool restart) {
    _paused = false;
    _reverse = reverse;
    _loop = loop;
    _timer.Dispose();
    // Without a restart the run goes on from the current index, so a finished forward run ends
    // again at its first step unless it loops.
    if (restart) {
        _id = 0;
        _reversing = false;
    }
    engine::Ref<FrameAnimation> self(this);
    _timer.Set(rx::Timer(startIn, speed).Subscribe([self](long) {
        if (auto* a = self.Get()) a->StepFrame();
    }));
}

void FrameAnimation::StepFrame() {
    if (_paused) {
        _isPlaying = false;
        return;
    }
    _isPlaying = true;
    if (frames.empty()) return EndRun();
    const auto last = static_cast<std::uint16_t>(frames.size() - 1);
    if (!_reverse) {
        if (_id < last)
            ++_id;
        else if (_loop)
            _id = 0;
        else
            EndRun();
        return;
    }
    // With three frames the steps from 0 give 1, 2, 2, 1, 0, 0; the last one ends a run that does
    // not loop.
    if (!_reversing) {
        if (_id < last)
            ++_id;
        else
            _reversing = true;
    } else if (_id > 0) {
        --_id;
    } else {
        _reversing = false;
        if (!_loop) EndRun();
    }
}

void FrameAnimation::EndRun() {
    _isPlaying = false;
    _timer.Dispose();
}

void FrameAnimation::Start() {
    FindTarget();
    if (automaticallyStart) Play(autoStartReverse, autoStartLoop, false);
}

void FrameAnimation::Update() {
    if (_isPlaying && HasTarget() && _id < frames.size()) ShowFrame(frames[_id]);
}

void FrameAnimation::OnDestroy() {
    _timer.Dispose();
}

}  // namespace vexo::common
