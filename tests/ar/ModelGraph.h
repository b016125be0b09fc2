#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/AnimatorController.h"

namespace ar_test {

// The graph every model template carries: Idle loops, "Play" and "Click" play their state once
// and go back to Idle.
inline std::shared_ptr<const engine::AnimatorController> ModelGraph() {
    static const char* kJson = R"({
      "parameters": [ { "name": "Play", "type": "trigger" }, { "name": "Click", "type": "trigger" },
                      { "name": "Speed", "type": "float", "default": 1 } ],
      "states": [ { "name": "Idle", "length": 1, "loop": true },
                  { "name": "Play", "length": 1, "speedParameter": "Speed" },
                  { "name": "Click", "length": 1 } ],
      "transitions": [ { "from": "Idle", "to": "Play", "conditions": [ { "trigger": "Play" } ] },
                       { "from": "Idle", "to": "Click", "conditions": [ { "trigger": "Click" } ] },
                       { "from": "Play", "to": "Idle", "exitTime": 1 },
                       { "from": "Click", "to": "Idle", "exitTime": 1 } ] })";
    return std::make_shared<const engine::AnimatorController>(
        engine::AnimatorController::FromJson(nlohmann::json::parse(kJson), "model"));
}

}  // namespace ar_test
