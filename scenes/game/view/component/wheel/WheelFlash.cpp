/*
 * Runs a frame counter with one endless, reusable tween and lets the image follow it. The
 * constructor builds the tween paused, Play and Stop restart or rewind it, and Start connects the
 * counter to the sprite, so a frame set before Start appears then.
 */
#include "scenes/game/view/component/wheel/WheelFlash.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "tween/Tweening.h"

namespace vexo::scene::game::view::component::wheel {

WheelFlash::WheelFlash(engine::SceneObject& owner, std::vector<std::string> sprites_)
    : Component(owner), sprites(std::move(sprites_)) {
    _image = owner.GetComponent<ui::Image>();
    const float frames = static_cast<float>(sprites.size());
    // The value reaches N only at the very end of a cycle; that instant shows the last frame.
    const int last = std::max(static_cast<int>(sprites.size()) - 1, 0);
    // With 4 sprites the value runs from 1 to 4, so frames 1, 2 and 3 get a third of a second
    // each.
    _sheetTween = tween::To<float>([] { return 1.0f; },
                                   [this, last](float v) {
                                       _index.SetValue(std::min(static_cast<int>(std::floor(v)), last));
                                   },
                                   frames, CycleSeconds)
                      .SetEase(tween::Ease::Linear)
                      .SetLoops(-1, tween::LoopType::Restart)
                      .SetAutoKill(false)
                      .SetTarget(owner)
                      .Pause();
}

void WheelFlash::Start() {
    rx::AddTo(_index.AsObservable().Subscribe([this](const int& frame) {
        auto* image = _image.Get();
        if (image && frame >= 0 && frame < static_cast<int>(sprites.size()))
            image->SetSpriteName(sprites[static_cast<std::size_t>(frame)]);
    }),
              *this);
}

void WheelFlash::Play(bool /*instantAction*/) {
    // Shows frame 1 at once; with a single sprite, or none, this gives 0.
    _index.SetValue(std::min(1, std::max(static_cast<int>(sprites.size()) - 1, 0)));
    _sheetTween.Restart();
    _sheetTween.Play();
}

void WheelFlash::Stop(bool /*instantAction*/) {
    _sheetTween.Pause();
    _sheetTween.Rewind();
    // Set last, so the resting frame wins over anything the rewind writes.
    _index.SetValue(0);
}

void WheelFlash::OnDestroy() {
    // The tween loops for ever and writes through this, so it must end with the component.
    _sheetTween.Kill();
}

}  // namespace vexo::scene::game::view::component::wheel
