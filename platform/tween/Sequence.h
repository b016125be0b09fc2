#pragma once

#include <functional>
#include <memory>

#include "tween/SequenceCore.h"
#include "tween/Tween.h"
#include "tween/TweenHandle.h"

namespace tween {

// A handle to a sequence: tweens, intervals and callbacks on one timeline, played as one tween
// with its own options (the ease applies to the whole timeline; linear unless set). Build it in
// the frame it is made; it cannot change once it has started. A tween added to it stops running on
// its own (its time-scale and auto-kill options no longer apply), and may not loop for ever.
class Sequence : public TweenHandle<Sequence> {
public:
    // Refers to no sequence; use Create.
    Sequence() = default;
    // A new empty sequence on the current engine, starting in the next Tweens phase.
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // At `atTime` seconds from the sequence's start.
    Sequence& Insert(double atTime, const Tween& tween);
    Sequence& InsertCallback(double atTime, std::function<void()> callback);
    // Starts with the last tween, interval or callback added.
    Sequence& Join(const Tween& tween);

    // The sequence as a plain tween handle (to nest it in another sequence, or to keep it).
    operator Tween() const { return Tween(_core); }

private:
    explicit Sequence(std::shared_ptr<SequenceCore> core);
    SequenceCore& Timeline() const;
};

}  // namespace tween
