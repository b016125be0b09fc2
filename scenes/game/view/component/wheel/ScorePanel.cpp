/*
 * Pays hearts between a wheel slot and the counter and keeps the shown number in step with them.
 * AddHeart launches one heart, then calls itself from a timer with the count one nearer to 0, so
 * several hearts can be in the air at once. A heart changes the number when its flight ends. The
 * label's text is the only store of the score: ShownScore parses it back, and UpdateScore writes
 * it and pulses the label.
 */
#include "scenes/game/view/component/wheel/ScorePanel.h"

#include <charconv>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "rx-engine/Timers.h"
#include "tween/Tweening.h"

namespace vexo::scene::game::view::component::wheel {

void ScorePanel::Awake() {
    ViewBase::Awake();
    // The panel itself may start hidden; among its descendants those switched off are passed by.
    for (auto* object : GameObject().Descendants(true, true)) {
        if (object != &GameObject() && !object->ActiveSelf()) continue;
        if (auto* text = object->GetComponent<ui::Text>()) {
            _scoreLabel = text;
            break;
        }
    }
    if (auto* container = GameObject().FindChild("HeartContainer")) {
        _heartContainer = container;
        _points = container->FindChild("Points");
    }
}

void ScorePanel::SetScoreText(int score) {
    if (auto* label = _scoreLabel.Get()) label->SetText(std::to_string(score));
}

// Parses the leading digits, so "12" gives 12. Empty or non-numeric text leaves the initial 0,
// since from_chars does not touch the value when it fails.
int ScorePanel::ShownScore() const {
    auto* label = _scoreLabel.Get();
    if (!label) return 0;
    const std::string& text = label->GetText();
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

glm::vec3 ScorePanel::CounterPoint() const {
    auto* container = _heartContainer.Get();
    auto* label = _scoreLabel.Get();
    if (!container || !label) return glm::vec3(0);
    return container->GetTransform().InverseTransformPoint(label->GetTransform().Position());
}

glm::vec3 ScorePanel::SlotPoint(int index) const {
    auto* container = _heartContainer.Get();
    auto* points = _points.Get();
    // Without a usable slot the heart starts and ends its flight at the counter.
    if (!container || !points || index < 0 || index >= points->ChildCount()) return CounterPoint();
    return container->GetTransform().InverseTransformPoint(points->GetChild(index).GetTransform().Position());
}

void ScorePanel::AddHeart(int index, int count, std::function<void(int)> callback) {
    if (count == 0) {
        if (callback) callback(ShownScore());
        return;
    }
    // Moves the count towards 0 and fixes the direction for the whole payment: a count of 3 sets
    // -1 and runs as 3, 2, 1 from slot to counter, while -3 sets 1 and flies the other way. It has
    // to stay set until the settle timer has fired, because the timers and the repeated calls read
    // it.
    if (_step == 0) _step = count < 0 ? 1 : -1;
    const int step = _step;
    auto* container = _heartContainer.Get();
    if (container && heartPrefab.IsValid()) {
        auto& heart = heartPrefab.Instantiate(container);
        const glm::vec3 slot = SlotPoint(index);
        const glm::vec3 counter = CounterPoint();
        const glm::vec3 from = step == 1 ? counter : slot;
        const glm::vec3 to = step == 1 ? slot : counter;
        heart.GetTransform().SetLocalScale(glm::vec3(0));
        heart.GetTransform().SetLocalPosition(from);
        engine::Ref<engine::SceneObject> flying(heart);
        auto sequence = tween::Sequence::Create();
        sequence.Append(tween::LocalScale(heart, 1.0f, 0.4).SetEase(tween::Ease::OutBack))
            .Append(tween::LocalMove(heart, to, 0.3).SetEase(tween::Ease::InOutCirc).OnComplete([this, step] {
                // Subtracting the step adds 1 for a heart won and takes 1 off for a heart lost.
                UpdateScore(ShownScore() - step);
            }))
            .Join(tween::LocalScale(heart, 0.5f, 0.3).SetEase(tween::Ease::InBack))
            .Append(tween::LocalScale(heart, 0.0f, 0.4).SetEase(tween::Ease::OutExpo))
            .SetTarget(heart)
            .OnComplete([flying] {
                if (auto* h = flying.Get()) engine::Engine::Current().Destroy(*h);
            });
    }
    rx::AddTo(rx::Timer(HeartIntervalSeconds).Subscribe([this, index, count, callback](long) {
        const int left = count + _step;
        base::Log::Info(fmt::format("count:{0}, step:{1}", left, _step));
        if (left != 0) {
            AddHeart(index, left, callback);
            return;
        }
        // The last heart was launched 0.3 s ago and changes the number 0.7 s after its launch, so
        // 1.2 s more lets the callback read the final score.
        rx::AddTo(rx::Timer(SettleSeconds).Subscribe([this, callback](long) {
            _step = 0;
            if (callback) callback(ShownScore());
        }),
                  *this);
    }),
              *this);
}

void ScorePanel::UpdateScore(int score) {
    SetScoreText(score);
    auto* label = _scoreLabel.Get();
    if (!label) return;
    auto& object = label->GameObject();
    // Hearts land 0.3 s apart but a pulse lasts 0.4 s. The running pulse is killed and the scale
    // reset, or the next one would start from a half-grown label.
    tween::KillTweensOf(object);
    object.GetTransform().SetLocalScale(glm::vec3(1));
    tween::LocalScale(object, 1.2f, 0.2).SetEase(tween::Ease::InOutBack).SetLoops(2, tween::LoopType::Yoyo);
}

}  // namespace vexo::scene::game::view::component::wheel
