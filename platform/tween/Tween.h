#pragma once

#include <memory>

#include "tween/TweenCore.h"
#include "tween/TweenHandle.h"

namespace tween {

// A handle to one tween (a value tween, a sequence or a delayed call).
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}

    // Hands a new tween to the current engine's tween manager: it starts advancing in the next
    // Tweens phase. The builders (To, LocalMoveX, Sequence::Create, ...) end with this.
    static Tween Launch(std::shared_ptr<TweenCore> core);
};

}  // namespace tween
