#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shell/core/ViewBase.h"
#include "ui/Text.h"

namespace vexo::scene::game::view::component::wheel {

// The heart counter: its number, and the hearts that fly one by one between a wheel slot and
// the counter. The child "HeartContainer" holds the flying hearts and, as its child "Points", one
// point per slot over the wheel. Hearts fly in the container's own space, between the slot's
// point and the counter's number.
class ScorePanel : public core::ViewBase {
public:
    static constexpr double HeartIntervalSeconds = 0.3;
    static constexpr double SettleSeconds = 1.2;

    explicit ScorePanel(engine::SceneObject& owner) : ViewBase(owner) {}

    // The flying heart.
    engine::Prefab heartPrefab;

    // Shows `score` as a plain decimal number.
    void SetScoreText(int score);
    // Pays |count| hearts between slot `index` and the counter (won when count > 0, lost when
    // below); `callback` gets the counter's final number once the last heart has gone. Returns at
    // once. A count of 0 pays nothing and reports the number at once.
    void AddHeart(int index, int count, std::function<void(int)> callback);

    // The number the counter shows.
    int ShownScore() const;
    // The points a heart flies between, in the container's space.
    glm::vec3 CounterPoint() const;
    glm::vec3 SlotPoint(int index) const;

    void Awake() override;

private:
    void UpdateScore(int score);

    engine::Ref<ui::Text> _scoreLabel;
    engine::Ref<engine::SceneObject> _heartContainer;
    engine::Ref<engine::SceneObject> _points;
    int _step = 0;
};

}  // namespace vexo::scene::game::view::component::wheel
