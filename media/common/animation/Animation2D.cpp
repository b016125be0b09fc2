/*
 * Finds the sprite renderer beside the animator for frames to be drawn on.
 */
#include "media/common/animation/Animation2D.h"

#include "engine/SceneObject.h"

namespace vexo::common {

void Animation2D::FindTarget() {
    _renderer = GameObject().GetComponent<engine::SpriteRenderer>();
}

}  // namespace vexo::common
