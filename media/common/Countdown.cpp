#include "media/common/Countdown.h"

#include "base/Log.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "ui/AnimatedView.h"

namespace vexo::scene::record::component {
namespace {

constexpr float kPeak = 1.2f;
constexpr double kGrow = 1.0;
constexpr double kShrink = 0.2;

tween::Tween Grow(engine::SceneObject& digit) {
    return tween::LocalScale(digit, kPeak, kGrow).SetEase(tween::Ease::OutBack);
}

tween::Tween Shrink(engine::SceneObject& digit) {
    return tween::LocalScale(digit, 0.0f, kShrink).SetEase(tween::Ease::OutQuad);
}

}  // namespace

Countdown::Countdown(engine::SceneObject& owner, ui::Image& num3, ui::Image& num2, ui::Image& num1)
    : Component(owner), _num3(num3), _num2(num2), _num1(num1) {
    engine::SceneObject& three = num3.GameObject();
    engine::SceneObject& two = num2.GameObject();
    engine::SceneObject& one = num1.GameObject();
    for (engine::SceneObject* digit : {&three, &two, &one}) digit->GetTransform().SetLocalScale(glm::vec3(0));
    // Each growth follows the end so far (0.0 s, 1.2 s, 2.2 s); each shrink starts at a whole
    // second, so 3 shrinks after its growth and 2 and 1 for the last 0.2 s of theirs, which the
    // shrink (added later) overrides.
    _sequence = tween::Sequence::Create();
    _sequence.Append(Grow(three));
    _sequence.Insert(1.0, Shrink(three));
    _sequence.Append(Grow(two));
    _sequence.Insert(2.0, Shrink(two));
    _sequence.Append(Grow(one));
    _sequence.Insert(3.0, Shrink(one));
    _sequence.SetAutoKill(false).SetTarget(owner).OnComplete([this] { HideView(); }).Pause();
}

void Countdown::OnEnable() {
    _sequence.Restart();
}

void Countdown::OnDisable() {
    _sequence.Rewind();
}

void Countdown::OnDestroy() {
    _sequence.Kill();
}

void Countdown::HideView() {
    if (auto* view = GameObject().GetComponentInParent<ui::AnimatedView>()) {
        view->Hide(false);
        return;
    }
    base::Log::Warning("Countdown on \"" + GameObject().Name() + "\" has no view to hide");
}

}  // namespace vexo::scene::record::component
