#pragma once

#include "media/common/animation/ImageFrameAnimation.h"

namespace vexo::common {

// A frame animator drawing on the UI image of its object, started by itself or by direct calls
// (no manager addresses it).
class AnimationImage : public ImageFrameAnimation {
public:
    explicit AnimationImage(engine::SceneObject& owner) : ImageFrameAnimation(owner) {}
};

}  // namespace vexo::common
