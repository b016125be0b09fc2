#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AnimationEvent.h"

namespace engine {

// A controller that cannot be built from its description.
class AnimatorControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The state graph of an animator, described as data: parameters, the states of its one layer
// (layer 0) with their lengths and events, and the transitions between them.
//
// JSON form:
//   { "parameters": [ { "name": "Play", "type": "trigger" },
//                     { "name": "Speed", "type": "float", "default": 1 } ],     (float, bool, trigger)
//     "defaultState": "Idle",                                       (optional: the first state)
//     "states": [ { "name": "Idle", "length": 2, "loop": true },
//                 { "name": "Play", "length": 3, "speed": 1, "speedParameter": "Speed",
//                   "events": [ { "time": 0.5, "function": "PlaySfx", "int": 0 } ] } ],
//     "transitions": [ { "from": "Idle", "to": "Play", "conditions": [ { "trigger": "Play" } ] },
//                      { "from": "Play", "to": "Idle", "exitTime": 1 },
//                      { "from": "Any State", "to": "Idle", "conditions": [ { "trigger": "Reset" } ] } ] }
// A condition is { "trigger": P }, { "parameter": P, "greater": x }, { "parameter": P, "less": x }
// or { "parameter": P, "is": true|false }. Event arguments: "float", "int", "string".
class AnimatorController {
public:
    enum class ParameterType { Float, Bool, Trigger };

    struct Parameter {
        std::string name;
        std::int32_t hash = 0;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0;
        bool defaultBool = false;
    };
    struct Condition {
        enum class Kind { Trigger, Greater, Less, IsTrue, IsFalse };
        Kind kind = Kind::Trigger;
        int parameter = 0;  // index into Parameters()
        float threshold = 0;
    };
    struct Transition {
        static constexpr int kAnyState = -1;
        int from = kAnyState;  // index into States(), or kAnyState
        int to = 0;
        std::optional<float> exitTime;  // normalised; the transition waits for it
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        std::int32_t shortNameHash = 0;
        std::int32_t fullPathHash = 0;
        float length = 1;  // seconds of one pass
        bool loop = false;
        float speed = 1;
        int speedParameter = -1;             // index into Parameters(), or -1
        std::vector<AnimationEvent> events;  // in time order
    };

    static constexpr const char* kLayerName = "Base Layer";
    static constexpr const char* kAnyStateName = "Any State";

    // Builds a controller from its JSON description; an AnimatorControllerError names what is
    // wrong (`source` names the description in that message).
    static AnimatorController FromJson(const nlohmann::json& json, const std::string& source = "animator");

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<Transition>& Transitions() const { return _transitions; }
    int DefaultState() const { return _defaultState; }
    int FindState(std::string_view name) const;
    int FindParameter(std::int32_t hash) const;

private:
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    int _defaultState = 0;
};

// The animator's hash of a state or parameter name (FNV-1a, 32 bits).
std::int32_t AnimatorHash(std::string_view name);

}  // namespace engine
