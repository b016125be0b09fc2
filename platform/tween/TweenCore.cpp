/*
 * Moves one tween along its timeline and turns the time reached into calls to Render. Advance (top
 * level) and GotoNested (inside a sequence) choose a direction; the seek functions update the
 * elapsed time and flags, RenderSpan walks through the loops crossed, and RenderLoop applies yoyo
 * and ease. Any callback may kill or restart the tween, so the flags are set before a callback
 * runs and _killed is tested after it.
 */
#include "tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tween {
namespace {

constexpr double kEps = TweenCore::kTimeEpsilon;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A frame that spans more loops than this (a tiny infinite loop after a long pause) shows only
// the last ones.
constexpr long kMaxLoopsPerStep = 64;

}  // namespace

// Silences callbacks while a span is replayed for its state only.
class TweenCore::MuteScope {
public:
    MuteScope(TweenCore& core, bool mute) : _core(core), _mute(mute) {
        // A counter rather than a flag, so that a muted scope inside another one does not switch
        // callbacks back on when it ends.
        if (_mute) ++_core._mute;
    }
    ~MuteScope() {
        if (_mute) --_core._mute;
    }
    MuteScope(const MuteScope&) = delete;
    MuteScope& operator=(const MuteScope&) = delete;

private:
    TweenCore& _core;
    bool _mute;
};

void TweenCore::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
}

void TweenCore::SetTarget(const void* target) {
    _target = target;
    // A plain pointer cannot be watched, so an earlier watch is dropped; otherwise the former
    // object's destruction would still kill the tween.
    _watchesTarget = false;
    _watched.Reset();
}

void TweenCore::SetTarget(const engine::Object& target) {
    _target = &target;
    _watchesTarget = true;
    _watched = engine::Ref<const engine::Object>(target);
}

double TweenCore::ActiveDuration() const {
    const double d = LoopDuration();
    // A loop of no length gives 0 even when looping for ever, so such a tween can complete and
    // infinity is never multiplied by zero.
    if (d <= kEps) return 0;
    return _loops < 0 ? kInfinity : d * _loops;
}

double TweenCore::FullDuration() const {
    return _delay + ActiveDuration();
}

double TweenCore::Duration(bool includeLoops) const {
    return includeLoops ? ActiveDuration() : LoopDuration();
}

double TweenCore::Elapsed(bool includeLoops) const {
    if (includeLoops || LoopDuration() <= kEps) return Active();
    return LoopAt(Active()).second;
}

int TweenCore::CompletedLoops() const {
    if (_complete) return std::max(1, _loops);
    if (LoopDuration() <= kEps) return 0;
    return static_cast<int>(LoopAt(Active()).first);
}

std::pair<long, double> TweenCore::LoopAt(double active) const {
    const double d = LoopDuration();
    // The very end belongs to the last loop, not to one after it: with 3 loops of 2 seconds, 6
    // gives loop 2 at position 2.
    if (_loops >= 0 && active >= ActiveDuration() - kEps) return {_loops - 1, d};
    // An inner boundary belongs to the loop that begins there: with loops of 2 seconds, 4 gives
    // loop 2 at 0. The epsilon lets a time just short of 4 count as 4, and the clamp then lifts
    // the slightly negative position to 0.
    const long loop = static_cast<long>(std::floor((active + kEps) / d));
    return {loop, std::clamp(active - static_cast<double>(loop) * d, 0.0, d)};
}

void TweenCore::Fire(const std::function<void()>& fn) {
    if (_mute > 0 || !fn) return;
    auto call = fn;  // the callback may replace itself
    call();
}

bool TweenCore::KillIfTargetGone() {
    if (!_watchesTarget || _watched) return false;
    _killed = true;
    _playing = false;
    OnKilled();
    return true;
}

void TweenCore::RenderLoop(long loop, double position) {
    const double d = LoopDuration();
    // Odd loops run mirrored: 0.5 seconds into loop 1 of a 2 second yoyo shows the pose of 1.5, a
    // fraction of 0.75 before easing.
    const bool mirrored = _loopType == LoopType::Yoyo && loop % 2 == 1;
    Render(Evaluate(_ease, (mirrored ? d - position : position) / d));
}

void TweenCore::RenderSpan(double from, double to, bool forward) {
    // Handled first because LoopAt and RenderLoop divide by the loop's length.
    if (LoopDuration() <= kEps) {
        Render(forward ? 1 : 0);
        return;
    }
    const auto [fromLoop, fromPos] = LoopAt(from);
    const auto [toLoop, toPos] = LoopAt(to);
    const double d = LoopDuration();
    if (toLoop > fromLoop) {
        // Each loop passed ends before the next begins.
        for (long k = std::max(fromLoop, toLoop - kMaxLoopsPerStep); k < toLoop; ++k) {
            RenderLoop(k, d);
            // A restarting loop replays its nested parts from the beginning, so they are reset; a
            // yoyo loop carries on from where the last one ended.
            if (_loopType == LoopType::Restart) ResetTimeline();
        }
    } else if (toLoop < fromLoop) {
        for (long k = std::min(fromLoop, toLoop + kMaxLoopsPerStep); k > toLoop; --k) {
            RenderLoop(k, 0);
            if (_loopType == LoopType::Restart) {
                // The previous loop is entered at its end, as it stood when it was played.
                MuteScope mute(*this, true);
                RenderLoop(k - 1, d);
            }
        }
    }
    RenderLoop(toLoop, toPos);
}

void TweenCore::SeekForward(double elapsed) {
    const double full = FullDuration();
    // Snapping to the exact end keeps rounding from leaving the tween a hair short and incomplete.
    if (elapsed >= full - kEps) elapsed = full;
    if (elapsed + kEps < _delay) {
        _elapsed = std::max(elapsed, 0.0);
        return;
    }
    const double from = Active();
    _elapsed = std::max(elapsed, _delay);
    if (!_startFired) {
        if (!_initialized) {
            // Stays set through Restart and Rewind, so the start values are kept while OnStart,
            // which depends on _startFired, runs again.
            _initialized = true;
            Startup();
        }
        _startFired = true;
        Fire(_onStart);
        if (_killed) return;
    }
    RenderSpan(from, Active(), true);
    if (_killed) return;
    Fire(_onUpdate);
    if (_killed) return;
    if (_elapsed < full) {
        _complete = false;
        return;
    }
    if (_complete) return;
    _complete = true;
    // A nested tween is not playing in its own right; its sequence decides when it moves.
    if (!_nested) _playing = false;
    Fire(_onComplete);
    // The callback may have restarted it.
    if (!_killed && !_nested && _autoKill && _complete) Kill(false);
}

void TweenCore::SeekBackward(double elapsed) {
    const double from = Active();
    // Already at the start, so it stops without a second OnRewind. A completed tween of no length
    // also has Active() at 0, and _complete tells the two apart.
    if (from <= 0 && !_complete) {
        _playing = false;
        return;
    }
    _complete = false;
    // Playing backwards stops at the end of the delay and does not run back through it.
    _elapsed = elapsed <= _delay + kEps ? _delay : elapsed;
    RenderSpan(from, Active(), false);
    if (_killed) return;
    Fire(_onUpdate);
    if (_killed) return;
    if (Active() <= 0) {
        _playing = false;
        Fire(_onRewind);
    }
}

void TweenCore::Advance(double dt) {
    if (_killed || _nested || !_playing) return;
    auto keep = shared_from_this();  // a callback may drop the last handle
    if (KillIfTargetGone()) return;
    if (_backwards)
        SeekBackward(_elapsed - dt);
    else if (_complete)
        _playing = false;
    else
        SeekForward(_elapsed + dt);
}

void TweenCore::GotoNested(double time, bool forward, bool fire) {
    if (_killed || KillIfTargetGone()) return;
    MuteScope mute(*this, !fire);
    if (time + kEps < _delay) {
        // Back before its start: shown at its start, and it starts again when passed.
        if (_startFired || _complete) {
            const double from = Active();
            _elapsed = std::max(time, 0.0);
            RenderSpan(from, 0, false);
            ResetTimeline();
        } else {
            _elapsed = std::max(time, 0.0);
        }
        _startFired = false;
        _complete = false;
        return;
    }
    const double target = std::min(time, FullDuration());
    if (_startFired && std::abs(target - _elapsed) <= kEps) return;  // unchanged: nothing to show
    // A tween not yet started goes through SeekForward even when time runs backwards, since its
    // start values must be read before it can be shown.
    if (forward || !_startFired) {
        SeekForward(target);
        return;
    }
    const double from = Active();
    _elapsed = target;
    _complete = _elapsed >= FullDuration() - kEps;
    RenderSpan(from, Active(), false);
}

void TweenCore::ShowStart() {
    // Before the first start there are no start values to show, so only the flags are reset.
    // Setting _elapsed is left to the caller.
    if (_initialized) {
        if (LoopDuration() <= kEps)
            Render(0);
        else
            RenderLoop(0, 0);
    }
    ResetTimeline();
    _startFired = false;
    _complete = false;
}

void TweenCore::Kill(bool complete) {
    if (_killed) return;
    if (complete) {
        Complete();
        // Complete may already have killed the tween through auto-kill. For an infinite tween it
        // does nothing, and the plain kill below still applies.
        if (_killed) return;
    }
    _killed = true;
    _playing = false;
    OnKilled();
}

void TweenCore::Pause() {
    _playing = false;
}

void TweenCore::Play() {
    if (_killed || _nested) return;
    if (!_backwards && _complete) return;
    if (_backwards && Active() <= 0 && !_complete) return;
    _playing = true;
}

void TweenCore::PlayForward() {
    if (_killed || _nested) return;
    _backwards = false;
    if (!_complete) _playing = true;
}

void TweenCore::PlayBackwards() {
    if (_killed || _nested) return;
    _backwards = true;
    if (Active() > 0 || _complete) _playing = true;
}

void TweenCore::Restart(bool includeDelay) {
    if (_killed || _nested || KillIfTargetGone()) return;
    auto keep = shared_from_this();
    ShowStart();
    // Skipping the delay places the tween right at its first loop; OnStart still waits for the
    // next advance.
    _elapsed = includeDelay ? 0 : _delay;
    _backwards = false;
    _playing = true;
}

void TweenCore::Rewind(bool includeDelay) {
    if (_killed || _nested || KillIfTargetGone()) return;
    auto keep = shared_from_this();
    // Must be read before ShowStart, which clears _complete.
    const bool wasAtStart = Active() <= 0 && !_complete;
    ShowStart();
    _elapsed = includeDelay ? 0 : _delay;
    _backwards = false;
    _playing = false;
    if (!wasAtStart) Fire(_onRewind);
}

void TweenCore::Complete() {
    if (_killed || _nested || _complete || KillIfTargetGone()) return;
    if (std::isinf(FullDuration())) return;
    auto keep = shared_from_this();
    _backwards = false;
    SeekForward(FullDuration());
}

}  // namespace tween
