/*
 * Drives the running light by tweening one step counter. A change of the counter makes Blink light
 * a lamp and beep; when the tween ends, Land lights the final lamp, waits, flashes it and sends
 * the event. Spin sets _running, which blocks another spin until that chain is through. The lamps'
 * fades are cold streams, so they must be subscribed to have an effect.
 */
#include "scenes/game/view/component/wheel/WheelItem.h"

#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "rx-engine/Timers.h"
#include "scenes/game/view/component/wheel/WheelLight.h"
#include "tween/Tweening.h"
#include "ui/GameEventMessage.h"
#include "ui/SoundManager.h"

namespace vexo::scene::game::view::component::wheel {
namespace {

void Run(rx::Observable<rx::Unit> fade) {
    (void)fade.Subscribe([](const rx::Unit&) {});
}

}  // namespace

WheelItem::WheelItem(engine::SceneObject& owner, engine::SceneObject& lightContainer_)
    : Component(owner), lightContainer(lightContainer_) {
    for (auto* child : lightContainer_.Children())
        if (auto* light = child->GetComponent<WheelLight>()) _lights.emplace_back(light);
}

// Wraps positions round the ring, negative ones too: with 8 lamps, 19 gives lamp 3 and -3 gives
// lamp 5.
WheelLight* WheelItem::Light(int position) const {
    if (_lights.empty()) return nullptr;
    const int n = LightCount();
    return _lights[static_cast<std::size_t>(((position % n) + n) % n)].Get();
}

void WheelItem::Start() {
    // A new subscriber is given the current value first; skipping it keeps the ring from beeping
    // at the start.
    rx::AddTo(_index.AsObservable().Skip(1).Subscribe([this](const int& v) { Blink(v); }), *this);
    TurnOffLights();
    if (auto* first = Light(0)) Run(first->On(false));
}

void WheelItem::TurnOffLights() {
    for (const auto& ref : _lights)
        if (auto* light = ref.Get()) Run(light->Off(false));
}

// A lamp needs 0.15 s to light, 0.1 s of delay and 0.15 s to fade, 0.4 s in all. A step takes
// 0.075 s on average, so the light draws a trail of several lamps.
void WheelItem::Blink(int value) {
    if (auto* light = Light(value)) {
        engine::Ref<WheelLight> lamp(light);
        (void)light->On(false).Subscribe([lamp](const rx::Unit&) {
            if (auto* l = lamp.Get()) Run(l->Off(false));
        });
    }
    if (beepClip) ui::SoundManager::Instance().Play(beepClip);
}

void WheelItem::Spin(int count) {
    if (_running || _lights.empty()) return;
    _running = true;
    if (auto* resting = Light(_index.Value())) Run(resting->Off(false));
    tween::To<int>([this] { return _index.Value(); }, [this](int v) { _index.SetValue(v); }, count,
                   count * StepSeconds)
        .SetEase(tween::Ease::InOutQuad)
        .SetTarget(GameObject())
        .OnComplete([this] { Land(); });
}

void WheelItem::Land() {
    // Folds the counter without changing the lamp: with 12 lamps, 43 becomes 7. The lamp count
    // cannot be 0 here, since Spin refuses an empty ring.
    _index.SetValue(_index.Value() % LightCount());
    if (doneClip) ui::SoundManager::Instance().Play(doneClip);
    auto* lamp = Light(_index.Value());
    if (!lamp) {
        _running = false;
        return;
    }
    engine::Ref<WheelLight> landed(lamp);
    rx::AddTo(lamp->On(false).Subscribe([this, landed](const rx::Unit&) {
        rx::AddTo(rx::Timer(FlashWaitSeconds).Subscribe([this, landed](long) {
            auto* l = landed.Get();
            if (!l) return;
            rx::AddTo(l->Flash(FlashCount).Subscribe([this](const rx::Unit&) {
                // Cleared first: a listener's error leaves the ring ready for the next spin.
                _running = false;
                ui::GameEventMessage::SendEvent(StoppedEvent, &GameObject());
            }),
                      *this);
        }),
                  *this);
    }),
              *this);
}

}  // namespace vexo::scene::game::view::component::wheel
