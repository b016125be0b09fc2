#pragma once

#include "engine/Component.h"

namespace vexo::common {

// On a show effect: the effect's object removes itself `duration` seconds after it starts.
class AutoDestroyEffect : public engine::Component {
public:
    explicit AutoDestroyEffect(engine::SceneObject& owner, float duration_ = 4)
        : Component(owner), duration(duration_) {}

    void Start() override;

    float duration;
};

}  // namespace vexo::common
