#pragma once

#include "media/common/animation/Animation2D.h"
#include "media/common/animation/FrameAnimationManager.h"

namespace vexo::common {

// Drives the Animation2D animators of its object by name.
class Animation2DManager : public FrameAnimationManager<Animation2D> {
public:
    explicit Animation2DManager(engine::SceneObject& owner) : FrameAnimationManager(owner) {}
};

}  // namespace vexo::common
