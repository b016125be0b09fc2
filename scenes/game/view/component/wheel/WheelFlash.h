#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/ReactiveProperty.h"
#include "tween/Tween.h"
#include "ui/Image.h"

namespace vexo::scene::game::view::component::wheel {

// The rim marquee: while playing, frames 1 to N - 1 of `sprites` follow each other over one
// second, for ever; stopped, it rests on frame 0.
class WheelFlash : public engine::Component {
public:
    static constexpr double CycleSeconds = 1;

    WheelFlash(engine::SceneObject& owner, std::vector<std::string> sprites_);

    // Sprite names; frame 0 is the resting frame.
    std::vector<std::string> sprites;

    // The flag has no effect.
    void Play(bool instantAction);
    void Stop(bool instantAction);

    int Frame() const { return _index.Value(); }
    bool IsPlaying() const { return _sheetTween.IsPlaying(); }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<ui::Image> _image;
    rx::ReactiveProperty<int> _index{0};
    tween::Tween _sheetTween;
};

}  // namespace vexo::scene::game::view::component::wheel
