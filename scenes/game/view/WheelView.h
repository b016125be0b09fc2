#pragma once

#include "engine/Object.h"
#include "rx/Subject.h"
#include "shell/core/ViewBase.h"
#include "ui/UIButton.h"

namespace vexo::scene::game::view {

namespace component::wheel {
class PlayPanel;
class ScorePanel;
class WheelFlash;
class WheelGlow;
class WheelItem;
}  // namespace component::wheel

// The wheel: the ring with its running light, the rim marquee, the end glow, the play panel and
// the heart counter. It hears "WheelStopped" only from its ring and "GlowCompleted" only from
// its glow.
class WheelView : public core::ViewBase {
public:
    static constexpr double AddHeartDelaySeconds = 0.6;

    WheelView(engine::SceneObject& owner, ui::UIButton& homeButton_, ui::UIButton& playButton_,
              component::wheel::WheelFlash& wheelFlash_, component::wheel::WheelGlow& wheelGlow_,
              component::wheel::WheelItem& wheelItem_, component::wheel::ScorePanel& scorePanel_,
              component::wheel::PlayPanel& playPanel_);

    engine::Ref<ui::UIButton> homeButton;
    engine::Ref<ui::UIButton> playButton;
    engine::Ref<component::wheel::WheelFlash> wheelFlash;
    engine::Ref<component::wheel::WheelGlow> wheelGlow;
    engine::Ref<component::wheel::WheelItem> wheelItem;
    engine::Ref<component::wheel::ScorePanel> scorePanel;
    engine::Ref<component::wheel::PlayPanel> playPanel;

    rx::Observable<rx::Unit> OnHomeClick() const { return _homeClick.AsObservable(); }
    rx::Observable<rx::Unit> OnPlayClick() const { return _playClick.AsObservable(); }
    rx::Observable<rx::Unit> OnWheelStopped() const { return _wheelStopped.AsObservable(); }
    rx::Observable<rx::Unit> OnGlowCompleted() const { return _glowCompleted.AsObservable(); }
    // The counter's number once the hearts of a payment have arrived.
    rx::Observable<int> OnAddHeartCompleted() const { return _addHeartCompleted.AsObservable(); }

    void ShowPlayPanel(bool instantAction);
    void ShowScorePanel(bool instantAction);
    void SetScoreText(int score);
    void SpinWheel(int count);
    // Whether a play may start now: the ring rests and the play panel is not going away.
    bool CanPlay() const;
    // After 0.6 s, pays `count` hearts between slot `index` and the counter.
    void AddHeart(int index, int count);
    void ShowGlow();

    void Start() override;

protected:
    void GameEventHandler(const ui::GameEventMessage& message) override;

private:
    rx::Subject<rx::Unit> _homeClick;
    rx::Subject<rx::Unit> _playClick;
    rx::Subject<rx::Unit> _wheelStopped;
    rx::Subject<rx::Unit> _glowCompleted;
    rx::Subject<int> _addHeartCompleted;
};

}  // namespace vexo::scene::game::view
