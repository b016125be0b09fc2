/*
 * Holds tweens and callbacks as items sorted by start time and moves a playhead over them. While
 * it is being built, Append and Join only pick a start time and leave the placing to Insert.
 * During play, Render turns eased progress into a time, and MoveTo passes each nested tween its
 * local time and fires callbacks reached going forwards. CheckOpen keeps the two phases apart.
 */
#include "tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tween {

SequenceCore::SequenceCore() {
    SetEase(Ease::Linear);
}

void SequenceCore::CheckOpen() const {
    if (!IsActive()) throw std::logic_error("tween: cannot change a killed sequence");
    if (IsNested()) throw std::logic_error("tween: build a sequence before adding it to another");
    if (HasStarted()) throw std::logic_error("tween: a sequence cannot change once it has started");
}

void SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) const {
    if (!tween) throw std::invalid_argument("tween: cannot add an empty tween handle to a sequence");
    if (tween.get() == this) throw std::logic_error("tween: a sequence cannot contain itself");
    if (!tween->IsActive()) throw std::logic_error("tween: cannot add a killed tween to a sequence");
    if (tween->IsNested()) throw std::logic_error("tween: the tween is already in a sequence");
    if (tween->HasStarted())
        throw std::logic_error("tween: the tween has already started; add tweens in the frame they are made");
    // An infinite length would make _duration infinite too, and Render's product with a fraction
    // of 0 would not be a number.
    if (std::isinf(tween->FullDuration()))
        throw std::logic_error("tween: a tween that loops for ever cannot be in a sequence");
    // Marked only after all checks have passed, so a refused tween is left as it was.
    tween->MarkNested();
}

void SequenceCore::Add(Item item) {
    // Finds the place after items with an equal start, so parts that start together keep the order
    // in which they were added.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                               [](double start, const Item& i) { return start < i.start; });
    _items.insert(at, std::move(item));
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    Insert(_duration, tween);
}

void SequenceCore::AppendInterval(double seconds) {
    CheckOpen();
    // An interval adds no item but counts as the last part: after 2 seconds of timeline, an
    // interval of 1 moves the end to 3 and a following Join starts at 2.
    _lastStart = _duration;
    _duration += std::max(0.0, seconds);
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    InsertCallback(_duration, std::move(callback));
}

void SequenceCore::Insert(double atTime, const std::shared_ptr<TweenCore>& tween) {
    // Must come before Adopt, or a closed sequence would mark the tween as nested and then throw.
    CheckOpen();
    Adopt(tween);
    atTime = std::max(0.0, atTime);
    Add({atTime, tween, nullptr});
    _lastStart = atTime;
    // A part inside the timeline does not lengthen it: with an end at 3, a tween of 1 second at 1
    // leaves 3, one of 4 seconds gives 5.
    _duration = std::max(_duration, atTime + tween->FullDuration());
}

void SequenceCore::InsertCallback(double atTime, std::function<void()> callback) {
    CheckOpen();
    atTime = std::max(0.0, atTime);
    Add({atTime, nullptr, std::move(callback)});
    _lastStart = atTime;
    _duration = std::max(_duration, atTime);
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    Insert(_lastStart, tween);
}

void SequenceCore::Render(double easedFraction) {
    // Overshooting eases can put this below 0 or beyond _duration.
    const double time = easedFraction * _duration;
    const bool forward = time >= _time;
    // While muted, passed callbacks are still marked, so they do not fire late once unmuted.
    MoveTo(time, forward, forward && !CallbacksMuted());
}

void SequenceCore::ResetTimeline() {
    // Lies before every start, so all callbacks are re-armed without firing and the next finite
    // time counts as forwards.
    MoveTo(-std::numeric_limits<double>::infinity(), false, false);
}

void SequenceCore::MoveTo(double time, bool forward, bool fire) {
    _time = time;
    auto visit = [&](Item& item) {
        const double local = time - item.start;
        if (item.tween) {
            item.tween->GotoNested(local, forward, fire);
            return;
        }
        const bool reached = local >= -kTimeEpsilon;
        if (!reached) {
            // Moving back before the start re-arms the callback for the next forward pass.
            item.passed = false;
        } else if (forward && !item.passed) {
            item.passed = true;
            if (fire && item.callback) {
                // The copy keeps the callable alive while it runs, whatever the call does to the
                // item.
                auto call = item.callback;
                call();
            }
        }
    };
    // Later parts are shown after earlier ones going forwards, and before them going backwards,
    // so that parts moving the same value leave it where the timeline says.
    if (forward) {
        // A callback may kill the sequence, so activity is checked before each item and the
        // remaining ones are then left alone.
        for (std::size_t i = 0; i < _items.size() && IsActive(); ++i) visit(_items[i]);
    } else {
        for (std::size_t i = _items.size(); i-- > 0 && IsActive();) visit(_items[i]);
    }
}

void SequenceCore::OnKilled() {
    // Nested tweens end with their sequence; callback items hold no tween.
    for (auto& item : _items)
        if (item.tween) item.tween->Kill(false);
}

}  // namespace tween
