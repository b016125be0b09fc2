/*
 * Builds a message from a name and an optional sender for GameEvents::Send.
 */
#include "ui/GameEventMessage.h"

#include "ui/GameEvents.h"

namespace ui {

void GameEventMessage::SendEvent(const std::string& eventName, engine::SceneObject* source) {
    GameEvents::Send(GameEventMessage{eventName, engine::Ref<engine::SceneObject>(source)});
}

}  // namespace ui
