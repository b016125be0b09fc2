#pragma once

#include "media/common/animation/ImageFrameAnimation.h"

namespace vexo::common {

// A frame animator drawing on the UI image of its object; AnimationUiManager drives it by name.
class AnimationUi : public ImageFrameAnimation {
public:
    explicit AnimationUi(engine::SceneObject& owner) : ImageFrameAnimation(owner) {}
};

}  // namespace vexo::common
