/*
 * Builds and checks the state graph that an animator plays. FromJson reads parameters first, then
 * states, then transitions, because each step turns names into indexes of what was read before it.
 * The small readers above it fetch one key each and report a bad value through Fail, which throws,
 * so a controller is returned only when the whole description passed. Animator relies on these
 * checks and indexes its vectors and divides by state lengths without testing them again.
 */
#include "engine/AnimatorController.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

// Each byte is mixed in by xor and then a multiplication that wraps at 32 bits. Reading bytes as
// unsigned keeps those above 127 from being sign-extended. The result keeps its bits but is
// signed, so hashes may be negative: "a" gives 0xE40C292C, which is -468965076.
std::int32_t AnimatorHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return std::bit_cast<std::int32_t>(h);
}

namespace {

using json = nlohmann::json;

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw AnimatorControllerError(fmt::format("{}: {}", source, what));
}

// For required texts: a missing key, another type and an empty text all fail alike. Callers test
// for optional keys before calling.
std::string Text(const json& object, const char* key, const std::string& source, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty())
        Fail(source, fmt::format("{} needs a \"{}\" text", where, key));
    return it->get<std::string>();
}

// The fallback is for a missing key only; a key present with null or a text fails.
float Number(const json& object, const char* key, float fallback, const std::string& source,
             const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(source, fmt::format("{}: \"{}\" is not a number", where, key));
    const float v = it->get<float>();
    // A JSON number may lie beyond the range of a float, such as 1e39. An infinite length would
    // otherwise pass the later test for being above 0.
    if (!std::isfinite(v)) Fail(source, fmt::format("{}: \"{}\" is not finite", where, key));
    return v;
}

bool Flag(const json& object, const char* key, bool fallback, const std::string& source,
          const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) Fail(source, fmt::format("{}: \"{}\" is not true or false", where, key));
    return it->get<bool>();
}

// A missing list counts as an empty one. The result refers into the given object or to the static
// empty list, so the object must outlive its use.
const json& List(const json& object, const char* key, const std::string& source) {
    static const json empty = json::array();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) Fail(source, fmt::format("\"{}\" is not a list", key));
    return *it;
}

}  // namespace

// Matches the short name only: "Idle" is found, but its path "Base Layer.Idle" is not.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The index returned is also the slot of the parameter's value in an Animator.
int AnimatorController::FindParameter(std::int32_t hash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

AnimatorController AnimatorController::FromJson(const json& doc, const std::string& source) {
    if (!doc.is_object()) Fail(source, "an animator is described by an object");
    AnimatorController c;

    for (const auto& p : List(doc, "parameters", source)) {
        if (!p.is_object()) Fail(source, "a parameter is described by an object");
        Parameter param;
        param.name = Text(p, "name", source, "a parameter");
        const std::string where = fmt::format("parameter \"{}\"", param.name);
        param.hash = AnimatorHash(param.name);
        // Compares hashes, so two different names with the same hash are refused as well; a lookup
        // by hash could reach only the first of them.
        if (c.FindParameter(param.hash) >= 0) Fail(source, fmt::format("{} is named twice", where));
        const std::string type = Text(p, "type", source, where);
        if (type == "float") {
            param.type = ParameterType::Float;
            param.defaultFloat = Number(p, "default", 0, source, where);
        } else if (type == "bool") {
            param.type = ParameterType::Bool;
            param.defaultBool = Flag(p, "default", false, source, where);
        } else if (type == "trigger") {
            param.type = ParameterType::Trigger;
        } else {
            Fail(source, fmt::format("{} has the unknown type \"{}\" (float, bool or trigger)", where, type));
        }
        c._parameters.push_back(std::move(param));
    }
    // Defined after the parameter loop, when the list is complete and its indexes are final.
    auto parameterOf = [&](const std::string& name, const std::string& where) {
        const int i = c.FindParameter(AnimatorHash(name));
        if (i < 0) Fail(source, fmt::format("{} names no parameter \"{}\"", where, name));
        return i;
    };

    const json& states = List(doc, "states", source);
    if (states.empty()) Fail(source, "an animator needs at least one state");
    for (const auto& s : states) {
        if (!s.is_object()) Fail(source, "a state is described by an object");
        State state;
        state.name = Text(s, "name", source, "a state");
        const std::string where = fmt::format("state \"{}\"", state.name);
        // The name is reserved for the "from" of transitions, where it would hide a real state so
        // called.
        if (state.name == kAnyStateName)
            Fail(source, fmt::format("\"{}\" is not a state's name", kAnyStateName));
        if (c.FindState(state.name) >= 0) Fail(source, fmt::format("{} is named twice", where));
        state.shortNameHash = AnimatorHash(state.name);
        state.fullPathHash = AnimatorHash(std::string(kLayerName) + "." + state.name);
        state.length = Number(s, "length", 1, source, where);
        // Animator divides the time played by this length.
        if (state.length <= 0) Fail(source, fmt::format("{} needs a length above 0", where));
        state.loop = Flag(s, "loop", false, source, where);
        // Zero and negative speeds are allowed: Animator then holds the state's time or runs it
        // back towards 0.
        state.speed = Number(s, "speed", 1, source, where);
        if (s.contains("speedParameter")) {
            state.speedParameter = parameterOf(Text(s, "speedParameter", source, where), where);
            // Animator multiplies by the value in its float vector, which a bool or trigger never
            // changes.
            if (c._parameters[state.speedParameter].type != ParameterType::Float)
                Fail(source, fmt::format("{}: a speed parameter must be a float", where));
        }
        for (const auto& e : List(s, "events", source)) {
            if (!e.is_object()) Fail(source, fmt::format("{}: an event is described by an object", where));
            AnimationEvent event;
            event.functionName = Text(e, "function", source, where + "'s event");
            event.time = Number(e, "time", 0, source, where + "'s event");
            if (event.time < 0 || event.time > 1)
                Fail(source, fmt::format("{}: event {} needs a time from 0 to 1", where, event.functionName));
            event.floatParameter = Number(e, "float", 0, source, where);
            if (e.contains("int")) {
                // A number written as 1.0 is refused too, since the JSON library holds it as
                // floating point.
                if (!e["int"].is_number_integer())
                    Fail(source, fmt::format("{}: \"int\" is not a whole number", where));
                event.intParameter = e["int"].get<int>();
            }
            if (e.contains("string")) event.stringParameter = Text(e, "string", source, where + "'s event");
            state.events.push_back(std::move(event));
        }
        // Stable, so events at the same time keep their listed order: A at 0.5, B at 0.2 and C at
        // 0.5 become B, A, C. Animator fires them in this order within a pass.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        c._states.push_back(std::move(state));
    }
    auto stateOf = [&](const std::string& name, const std::string& where) {
        const int i = c.FindState(name);
        if (i < 0) Fail(source, fmt::format("{} names no state \"{}\"", where, name));
        return i;
    };

    // Without the key the index stays 0, the first state, which exists because an empty list was
    // refused above.
    if (doc.contains("defaultState"))
        c._defaultState = stateOf(Text(doc, "defaultState", source, "the animator"), "the default state");

    for (const auto& t : List(doc, "transitions", source)) {
        if (!t.is_object()) Fail(source, "a transition is described by an object");
        Transition transition;
        const std::string from = Text(t, "from", source, "a transition");
        const std::string to = Text(t, "to", source, "a transition");
        const std::string where = fmt::format("the transition from \"{}\" to \"{}\"", from, to);
        // "Any State" has this meaning only as a source. As a target it goes through stateOf and
        // fails, since no state can bear the name.
        transition.from = from == kAnyStateName ? Transition::kAnyState : stateOf(from, where);
        transition.to = stateOf(to, where);
        // A missing exit time differs from one of 0: only the latter counts as a reason to leave
        // when there are no conditions. Values above 1 are allowed, so 1.5 on a state of length 2
        // waits for 3 seconds of its time.
        if (t.contains("exitTime")) {
            const float exit = Number(t, "exitTime", 0, source, where);
            if (exit < 0) Fail(source, fmt::format("{} needs an exit time of 0 or more", where));
            transition.exitTime = exit;
        }
        // The conditions of one transition must hold together; alternatives are written as
        // separate transitions.
        for (const auto& k : List(t, "conditions", source)) {
            if (!k.is_object()) Fail(source, fmt::format("{}: a condition is described by an object", where));
            Condition condition;
            if (k.contains("trigger")) {
                condition.kind = Condition::Kind::Trigger;
                condition.parameter = parameterOf(Text(k, "trigger", source, where), where);
                // Bools and triggers share a vector in Animator, which clears the slot of a
                // trigger condition when the transition is taken. A bool let through here would be
                // reset that way.
                if (c._parameters[condition.parameter].type != ParameterType::Trigger)
                    Fail(source, fmt::format("{}: \"{}\" is not a trigger", where,
                                             c._parameters[condition.parameter].name));
            } else {
                condition.parameter = parameterOf(Text(k, "parameter", source, where), where);
                const auto type = c._parameters[condition.parameter].type;
                const std::string& name = c._parameters[condition.parameter].name;
                // A condition holds one threshold, so a range such as 1 to 3 takes two conditions,
                // one with "greater" and one with "less".
                if (k.contains("greater") || k.contains("less")) {
                    if (type != ParameterType::Float)
                        Fail(source, fmt::format("{}: \"{}\" is not a float", where, name));
                    const bool greater = k.contains("greater");
                    condition.kind = greater ? Condition::Kind::Greater : Condition::Kind::Less;
                    condition.threshold = Number(k, greater ? "greater" : "less", 0, source, where);
                } else if (k.contains("is")) {
                    if (type != ParameterType::Bool)
                        Fail(source, fmt::format("{}: \"{}\" is not a bool", where, name));
                    condition.kind = Flag(k, "is", true, source, where) ? Condition::Kind::IsTrue
                                                                        : Condition::Kind::IsFalse;
                } else {
                    Fail(source,
                         fmt::format("{}: a condition on \"{}\" needs \"greater\", \"less\" or \"is\"", where,
                                     name));
                }
            }
            transition.conditions.push_back(condition);
        }
        // With neither, Holds would have nothing to wait for and the state would be left at the
        // next update.
        if (!transition.exitTime && transition.conditions.empty())
            Fail(source, fmt::format("{} needs an exit time or a condition", where));
        // Listed order is priority, as Update takes the first transition that holds.
        c._transitions.push_back(std::move(transition));
    }
    return c;
}

}  // namespace engine
