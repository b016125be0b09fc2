/*
 * Drives the wheel screen by passing orders to its components and turning their results into
 * streams. Button clicks, the ring's stop and the glow's end come out as plain signals, while a
 * heart payment comes out with the new score. The play panel and the score panel take turns:
 * showing one hides the other and switches the rim flash. Apart from the CanPlay test, no game
 * state is kept or decided here.
 */
#include "scenes/game/view/WheelView.h"

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "rx-engine/Timers.h"
#include "scenes/game/view/component/wheel/PlayPanel.h"
#include "scenes/game/view/component/wheel/ScorePanel.h"
#include "scenes/game/view/component/wheel/WheelFlash.h"
#include "scenes/game/view/component/wheel/WheelGlow.h"
#include "scenes/game/view/component/wheel/WheelItem.h"

namespace vexo::scene::game::view {

WheelView::WheelView(engine::SceneObject& owner, ui::UIButton& homeButton_, ui::UIButton& playButton_,
                     component::wheel::WheelFlash& wheelFlash_, component::wheel::WheelGlow& wheelGlow_,
                     component::wheel::WheelItem& wheelItem_, component::wheel::ScorePanel& scorePanel_,
                     component::wheel::PlayPanel& playPanel_)
    : ViewBase(owner),
      homeButton(homeButton_),
      playButton(playButton_),
      wheelFlash(wheelFlash_),
      wheelGlow(wheelGlow_),
      wheelItem(wheelItem_),
      scorePanel(scorePanel_),
      playPanel(playPanel_) {}

void WheelView::Start() {
    if (auto* b = homeButton.Get())
        rx::AddTo(b->OnButtonClick().Subscribe([this](rx::Unit) { _homeClick.OnNext(rx::Unit{}); }), *this);
    if (auto* b = playButton.Get())
        rx::AddTo(b->OnButtonClick().Subscribe([this](rx::Unit) { _playClick.OnNext(rx::Unit{}); }), *this);
}

void WheelView::GameEventHandler(const ui::GameEventMessage& message) {
    auto* source = message.source.Get();
    // Both the event name and the sending object must match, so the same event from another object
    // is ignored. The null tests come first because an event may carry no source.
    if (message.eventName == component::wheel::WheelItem::StoppedEvent && source && wheelItem.Get() &&
        source == &wheelItem->GameObject())
        _wheelStopped.OnNext(rx::Unit{});
    else if (message.eventName == component::wheel::WheelGlow::CompletedEvent && source && wheelGlow.Get() &&
             source == &wheelGlow->GameObject())
        _glowCompleted.OnNext(rx::Unit{});
}

void WheelView::ShowPlayPanel(bool instantAction) {
    playPanel->Show(instantAction);
    scorePanel->Hide(instantAction);
    // The flash runs while the play panel is up; ShowScorePanel stops it again.
    wheelFlash->Play(false);
}

void WheelView::ShowScorePanel(bool instantAction) {
    playPanel->Hide(instantAction);
    scorePanel->Show(instantAction);
    wheelFlash->Stop(false);
}

void WheelView::SetScoreText(int score) {
    scorePanel->SetScoreText(score);
}

void WheelView::SpinWheel(int count) {
    wheelItem->Spin(count);
}

bool WheelView::CanPlay() const {
    const auto* item = wheelItem.Get();
    const auto* panel = playPanel.Get();
    // A missing ring or panel also counts as not playable.
    return item && !item->Running() && panel && panel->IsShown();
}

void WheelView::AddHeart(int index, int count) {
    // The timer is tied to this view, since its callback uses `this`.
    rx::AddTo(rx::Timer(AddHeartDelaySeconds).Subscribe([this, index, count](long) {
        // The panel is looked up when the delay has passed, not when the payment is ordered. If it
        // is gone by then, nothing is paid and OnAddHeartCompleted stays silent.
        if (auto* panel = scorePanel.Get())
            panel->AddHeart(index, count, [this](int score) {
                base::Log::Info("add heart completed");
                _addHeartCompleted.OnNext(score);
            });
    }),
              *this);
}

void WheelView::ShowGlow() {
    wheelItem->TurnOffLights();
    // ShowScorePanel stopped the flash, so it is started again to accompany the glow. The end of
    // the glow comes back through GameEventHandler.
    wheelFlash->Play(false);
    wheelGlow->Show(false);
}

}  // namespace vexo::scene::game::view
