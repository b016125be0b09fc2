#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/Observable.h"
#include "tween/Ease.h"
#include "ui/Image.h"

namespace vexo::scene::game::view::component::wheel {

// One lamp of the wheel's ring; its brightness is the alpha of the image on its own object.
// Each fade starts when its stream is subscribed and runs to its end whatever the subscription
// does; the stream emits once and completes when the fade has finished. Fades on one lamp run
// alongside each other.
class WheelLight : public engine::Component {
public:
    static constexpr double FadeSeconds = 0.15;
    static constexpr double OffDelaySeconds = 0.1;

    explicit WheelLight(engine::SceneObject& owner) : Component(owner) {}

    void Awake() override;

    // To alpha 1 over 0.15 s, InQuad (at once when instant).
    rx::Observable<rx::Unit> On(bool instantAction);
    // After 0.1 s, to alpha 0 over 0.15 s, OutQuad (no fade when instant).
    rx::Observable<rx::Unit> Off(bool instantAction);
    // To alpha 1 and back, 0.15 s each way, `count` legs in all, InOutQuad.
    rx::Observable<rx::Unit> Flash(int count);

    float Alpha() const;

private:
    rx::Observable<rx::Unit> Fade(float to, double duration, double delay, int loops, tween::Ease ease);

    engine::Ref<ui::Image> _image;
};

}  // namespace vexo::scene::game::view::component::wheel
