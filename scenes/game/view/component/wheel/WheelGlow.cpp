/*
 * Pulses or fades an image's alpha with tweens that take the current alpha as their start. Awake
 * must find the image before Start hides it; without an image the alpha reads 0 and writes are
 * dropped, while the completed event is still sent.
 */
#include "scenes/game/view/component/wheel/WheelGlow.h"

#include "engine/SceneObject.h"
#include "tween/Tweening.h"
#include "ui/GameEventMessage.h"

namespace vexo::scene::game::view::component::wheel {

void WheelGlow::Awake() {
    _image = GameObject().GetComponent<ui::Image>();
}

void WheelGlow::Start() {
    Hide(true);
}

float WheelGlow::Alpha() const {
    auto* image = _image.Get();
    return image ? image->Color().a : 0;
}

void WheelGlow::SetAlpha(float alpha) {
    if (auto* image = _image.Get()) {
        auto c = image->Color();
        c.a = alpha;
        image->SetColor(c);
    }
}

// Six legs of 1 s make three pulses. From the hidden alpha 0, the even number of legs brings the
// glow back to 0 before the event goes out.
void WheelGlow::Show(bool instantAction) {
    if (instantAction) {
        // Six legs of no length end where they began.
        ui::GameEventMessage::SendEvent(CompletedEvent, &GameObject());
        return;
    }
    tween::To<float>([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 1.0f, FadeSeconds)
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(Loops, tween::LoopType::Yoyo)
        .SetTarget(GameObject())
        .OnComplete([this] { ui::GameEventMessage::SendEvent(CompletedEvent, &GameObject()); });
}

void WheelGlow::Hide(bool instantAction) {
    if (instantAction) {
        SetAlpha(0);
        return;
    }
    tween::To<float>([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 0.0f, FadeSeconds)
        .SetEase(tween::Ease::InQuad)
        .SetTarget(GameObject());
}

}  // namespace vexo::scene::game::view::component::wheel
