/*
 * Schedules the destruction of its own object when it starts.
 */
#include "ar/common/AutoDestroyEffect.h"

#include "engine/Engine.h"

namespace vexo::common {

void AutoDestroyEffect::Start() {
    engine::Engine::Current().Destroy(GameObject(), duration);
}

}  // namespace vexo::common
