#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "tween/TweenCore.h"

namespace tween {

// A timeline of nested tweens, intervals and callbacks, played as one tween (its own delay, loops,
// ease over the whole, callbacks). Nested tweens and callbacks run when the sequence's time
// passes them going forwards; going backwards (yoyo loops, playing backwards) the nested tweens
// are shown in reverse and callbacks stay silent. It can be changed only until it starts.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    void Append(const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void Insert(double atTime, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double atTime, std::function<void()> callback);
    // At the start of the last tween, interval or callback added.
    void Join(const std::shared_ptr<TweenCore>& tween);

protected:
    double LoopDuration() const override { return _duration; }
    void Render(double easedFraction) override;
    void ResetTimeline() override;
    void OnKilled() override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool passed = false;
    };

    void CheckOpen() const;
    void Adopt(const std::shared_ptr<TweenCore>& tween) const;
    void Add(Item item);
    void MoveTo(double time, bool forward, bool fire);

    std::vector<Item> _items;  // by start time, then in the order added
    double _duration = 0;
    double _lastStart = 0;
    double _time = -std::numeric_limits<double>::infinity();
};

}  // namespace tween
