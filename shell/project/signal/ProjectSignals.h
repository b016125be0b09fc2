#pragma once

#include <string>

#include "engine/Object.h"

namespace tracking {
class TrackableBehaviour;
}

namespace vexo::project::signal {

// The signals of the project container: the only ones that outlive a scene.

struct AppFocusSignal {
    bool HasFocus = false;
};

struct AppPauseSignal {
    bool IsPause = false;
};

struct AppQuitSignal {};

struct ImageTargetFoundSignal {
    engine::Ref<tracking::TrackableBehaviour> Target;
};

struct ImageTargetLostSignal {
    engine::Ref<tracking::TrackableBehaviour> Target;
};

// The only way to leave a scene.
struct ChangeSceneSignal {
    std::string SceneName;
};

// The remaining lock time as "hh:mm:ss", each second while locked.
struct UpdateLockedTimeSignal {
    std::string TimeString;
};

}  // namespace vexo::project::signal
