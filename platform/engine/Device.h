#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/WallClock.h"

namespace engine {

// The simulated phone the app runs on. It outlives an app run: a restart makes a new engine on
// the same device, so its clock and what the session set up on it carry over. Modules keep their
// device-side state here by type (the microphone feed, permissions, placed targets).
class Device {
public:
    base::WallClock& Clock() { return _clock; }

    template <typename T>
    T& State() {
        auto& slot = _states[typeid(T).name()];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

private:
    base::WallClock _clock;
    std::map<std::string, std::shared_ptr<void>> _states;
};

}  // namespace engine
