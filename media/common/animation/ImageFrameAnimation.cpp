/*
 * Finds the UI image beside the animator for frames to be drawn on.
 */
#include "media/common/animation/ImageFrameAnimation.h"

#include "engine/SceneObject.h"

namespace vexo::common {

void ImageFrameAnimation::FindTarget() {
    _image = GameObject().GetComponent<ui::Image>();
}

}  // namespace vexo::common
