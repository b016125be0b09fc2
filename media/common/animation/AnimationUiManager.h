#pragma once

#include "media/common/animation/AnimationUi.h"
#include "media/common/animation/FrameAnimationManager.h"

namespace vexo::common {

// Drives the AnimationUi animators of its object by name.
class AnimationUiManager : public FrameAnimationManager<AnimationUi> {
public:
    explicit AnimationUiManager(engine::SceneObject& owner) : FrameAnimationManager(owner) {}
};

}  // namespace vexo::common
