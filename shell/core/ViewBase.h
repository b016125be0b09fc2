#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/GameEventMessage.h"
#include "ui/GameEvents.h"
#include "ui/UIView.h"

namespace vexo::core {

// The base of the game scene's views: wraps the UI view on its object or nearest ancestor and,
// while enabled, hands every game-event message to GameEventHandler.
class ViewBase : public engine::Component {
public:
    virtual void Show(bool instantAction = false);
    virtual void Hide(bool instantAction = false);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    explicit ViewBase(engine::SceneObject& owner) : Component(owner) {}
    virtual void GameEventHandler(const ui::GameEventMessage& /*message*/) {}

    engine::Ref<ui::UIView> _view;

private:
    void StopListening();
    ui::GameEvents::ListenerId _listener = 0;
};

}  // namespace vexo::core
