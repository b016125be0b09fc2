#pragma once

#include <functional>
#include <utility>

#include "tween/Mix.h"
#include "tween/TweenCore.h"

namespace tween {

// A tween of one value from what `getter` reads when the tween starts to `end`, written through
// `setter` every time it is shown.
template <typename V>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(std::function<V()> getter, std::function<void(V)> setter, V end, double duration)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _start(end),
          _end(end),
          _duration(duration > 0 ? duration : 0) {}

protected:
    double LoopDuration() const override { return _duration; }
    void Startup() override { _start = _getter(); }
    void Render(double easedFraction) override { _setter(Mix(_start, _end, easedFraction)); }

private:
    std::function<V()> _getter;
    std::function<void(V)> _setter;
    V _start;
    V _end;
    double _duration;
};

}  // namespace tween
