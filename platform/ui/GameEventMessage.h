#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace ui {

// A named game event and the object that sent it (empty when none did).
struct GameEventMessage {
    std::string eventName;
    engine::Ref<engine::SceneObject> source;

    // Delivers the message to every listener of the current engine (see GameEvents).
    static void SendEvent(const std::string& eventName, engine::SceneObject* source = nullptr);
};

}  // namespace ui
