/*
 * Builds the fades of a lamp as cold streams, each over a tween of the image's alpha. On, Off and
 * Flash only choose the target, delay, legs and ease for Fade; calling them without subscribing
 * changes nothing, and subscribing twice starts two tweens.
 */
#include "scenes/game/view/component/wheel/WheelLight.h"

#include <memory>

#include "engine/SceneObject.h"
#include "tween/Tweening.h"

namespace vexo::scene::game::view::component::wheel {

void WheelLight::Awake() {
    _image = GameObject().GetComponent<ui::Image>();
}

float WheelLight::Alpha() const {
    auto* image = _image.Get();
    return image ? image->Color().a : 0;
}

rx::Observable<rx::Unit> WheelLight::On(bool instantAction) {
    return Fade(1, instantAction ? 0 : FadeSeconds, 0, 1, tween::Ease::InQuad);
}

// Instant shortens the fade only; the 0.1 s delay still runs.
rx::Observable<rx::Unit> WheelLight::Off(bool instantAction) {
    return Fade(0, instantAction ? 0 : FadeSeconds, OffDelaySeconds, 1, tween::Ease::OutQuad);
}

// An odd count ends at alpha 1, an even one at the alpha it began with.
rx::Observable<rx::Unit> WheelLight::Flash(int count) {
    return Fade(1, FadeSeconds, 0, count, tween::Ease::InOutQuad);
}

// The stream captures a reference to the image instead of this, so a running tween does not touch
// the lamp component.
rx::Observable<rx::Unit> WheelLight::Fade(float to, double duration, double delay, int loops,
                                          tween::Ease ease) {
    engine::Ref<ui::Image> image = _image;
    return rx::Observable<rx::Unit>([image, to, duration, delay, loops, ease](rx::Observer<rx::Unit> o) {
        auto* target = image.Get();
        if (!target) {
            // Reports at once, so a chain that waits for the fade goes on even without an image.
            o.Next(rx::Unit{});
            o.Completed();
            return rx::Disposable::Empty();
        }
        tween::To<float>([image] { return image.Get() ? image.Get()->Color().a : 0.0f; },
                         [image](float a) {
                             if (auto* i = image.Get()) {
                                 auto c = i->Color();
                                 c.a = a;
                                 i->SetColor(c);
                             }
                         },
                         to, duration)
            .SetEase(ease)
            .SetDelay(delay)
            .SetLoops(loops, tween::LoopType::Yoyo)
            .SetTarget(target->GameObject())
            .OnComplete([o] {
                o.Next(rx::Unit{});
                o.Completed();
            });
        return rx::Disposable::Empty();
    });
}

}  // namespace vexo::scene::game::view::component::wheel
