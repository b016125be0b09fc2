/*
 * Puts a tween core in the current manager's list and returns a handle that shares its ownership.
 */
#include "tween/Tween.h"

#include <stdexcept>

#include "tween/TweenManager.h"

namespace tween {

Tween Tween::Launch(std::shared_ptr<TweenCore> core) {
    if (!core) throw std::invalid_argument("tween: nothing to launch");
    TweenManager::Current().Add(core);
    return Tween(std::move(core));
}

}  // namespace tween
