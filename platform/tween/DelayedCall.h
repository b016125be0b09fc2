#pragma once

#include <functional>

#include "tween/Tween.h"

namespace tween {

// Calls `callback` once `seconds` have passed (unscaled time with `ignoreTimeScale`), in the
// Tweens phase. The callback is the tween's OnComplete: killing the tween without completing it
// cancels the call.
Tween DelayedCall(double seconds, std::function<void()> callback, bool ignoreTimeScale = false);

}  // namespace tween
