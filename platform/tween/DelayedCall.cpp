#include "tween/DelayedCall.h"

#include <memory>

#include "tween/TweenCore.h"

namespace tween {
namespace {

// A tween of no length: only its delay and its completion.
class WaitCore final : public TweenCore {
protected:
    double LoopDuration() const override { return 0; }
    void Render(double) override {}
};

}  // namespace

Tween DelayedCall(double seconds, std::function<void()> callback, bool ignoreTimeScale) {
    auto core = std::make_shared<WaitCore>();
    core->SetDelay(seconds);
    core->SetIgnoreTimeScale(ignoreTimeScale);
    core->SetOnComplete(std::move(callback));
    return Tween::Launch(std::move(core));
}

}  // namespace tween
