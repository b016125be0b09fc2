/*
 * Starts or stops the endless pulse of a scene object.
 */
#include "scenes/show/view/CardLoopAnimation.h"

#include "engine/SceneObject.h"
#include "tween/Ease.h"
#include "tween/LoopType.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"

namespace vexo::scene::show::view {

void SetLoopAnimation(engine::Transform& tf, bool value) {
    auto& object = tf.GameObject();
    // This ends every tween on the object, not just a pulse, so starting twice never leaves two
    // running at once.
    tween::KillTweensOf(object);
    if (value) {
        tween::LocalScale(object, 1.2f, 1.0)
            .SetEase(tween::Ease::InOutSine)
            .SetLoops(-1, tween::LoopType::Yoyo);
    } else {
        tf.SetLocalScale({1, 1, 1});
    }
}

}  // namespace vexo::scene::show::view
