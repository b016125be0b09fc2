/*
 * Keeps the switch in the engine's per-type storage, where the file-local type Flag serves as the
 * key.
 */
#include "ar/common/RotateToCamera.h"

#include "engine/Engine.h"

namespace vexo::common {
namespace {
struct Flag {
    bool on = false;
};
}  // namespace

bool RotateToCamera::Get() {
    return engine::Engine::Current().Static<Flag>().on;
}

void RotateToCamera::Set(bool on) {
    engine::Engine::Current().Static<Flag>().on = on;
}

}  // namespace vexo::common
