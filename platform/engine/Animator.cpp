/*
 * Steps an animator through its controller's states. Update tests the transitions with Holds,
 * switches state through Enter, then lets Advance move the time on and pass the events it crosses
 * to Fire. Parameter values live in two vectors indexed by the controller's parameter slots, and
 * the public calls find the slot by hash. Rebind fits these vectors to the controller, so it must
 * run whenever the controller changes. A receiver called by Fire may switch the state or the
 * controller, which Advance notices by the entry counter.
 */
#include "engine/Animator.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

using Type = AnimatorController::ParameterType;
using Kind = AnimatorController::Condition::Kind;

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const std::int32_t h = AnimatorHash(name);
    return h == shortNameHash || h == fullPathHash;
}

// Binds at once, so parameters can be set before the first OnEnable, but OnEnable binds again and
// puts them back to their defaults.
Animator::Animator(SceneObject& owner, std::shared_ptr<const AnimatorController> controller)
    : Component(owner), _controller(std::move(controller)) {
    Rebind();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    Rebind();
}

void Animator::Rebind() {
    _floats.clear();
    _bools.clear();
    _state = -1;
    _time = 0;
    // Counted even when no controller follows, so that an Advance still handing out events stops.
    ++_entered;
    if (!_controller) return;
    for (const auto& p : _controller->Parameters()) {
        _floats.push_back(p.defaultFloat);
        // Both vectors get an entry for each parameter, whatever its kind, so one slot number
        // indexes either. Triggers start unset.
        _bools.push_back(p.type == Type::Bool && p.defaultBool);
    }
    Enter(_controller->DefaultState(), 0);
}

// The kind must match as well as the hash: SetFloat on a bool parameter warns with the parameter's
// name and changes nothing, while an unknown hash can only be reported as a number.
int Animator::Slot(std::int32_t hash, Type type, const char* operation) const {
    const int i = _controller ? _controller->FindParameter(hash) : -1;
    if (i >= 0 && _controller->Parameters()[static_cast<std::size_t>(i)].type == type) return i;
    base::Log::Warning(
        fmt::format("{} on animator \"{}\": {} is no parameter of its kind", operation, Name(),
                    i >= 0 ? "\"" + _controller->Parameters()[static_cast<std::size_t>(i)].name + "\""
                           : "hash " + std::to_string(hash)));
    return -1;
}

void Animator::SetTrigger(std::int32_t hash) {
    if (const int i = Slot(hash, Type::Trigger, "SetTrigger"); i >= 0)
        _bools[static_cast<std::size_t>(i)] = true;
}

void Animator::ResetTrigger(std::int32_t hash) {
    if (const int i = Slot(hash, Type::Trigger, "ResetTrigger"); i >= 0)
        _bools[static_cast<std::size_t>(i)] = false;
}

// Unlike the calls that go through Slot, this answers false without a warning for an unknown name
// or another kind.
bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = _controller ? _controller->FindParameter(AnimatorHash(name)) : -1;
    return i >= 0 && _controller->Parameters()[static_cast<std::size_t>(i)].type == Type::Trigger &&
           _bools[static_cast<std::size_t>(i)];
}

void Animator::SetFloat(std::int32_t hash, float value) {
    if (const int i = Slot(hash, Type::Float, "SetFloat"); i >= 0)
        _floats[static_cast<std::size_t>(i)] = value;
}

// A failed lookup reads as 0, after the warning from Slot.
float Animator::GetFloat(std::int32_t hash) const {
    const int i = Slot(hash, Type::Float, "GetFloat");
    return i >= 0 ? _floats[static_cast<std::size_t>(i)] : 0.0f;
}

void Animator::SetBool(std::int32_t hash, bool value) {
    if (const int i = Slot(hash, Type::Bool, "SetBool"); i >= 0) _bools[static_cast<std::size_t>(i)] = value;
}

bool Animator::GetBool(std::int32_t hash) const {
    const int i = Slot(hash, Type::Bool, "GetBool");
    return i >= 0 && _bools[static_cast<std::size_t>(i)];
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0)
        throw std::out_of_range(fmt::format("animator \"{}\" has no layer {} (only layer 0)", Name(), layer));
    AnimatorStateInfo info;
    if (!_controller || _state < 0) return info;
    const auto& s = _controller->States()[static_cast<std::size_t>(_state)];
    info.shortNameHash = s.shortNameHash;
    info.fullPathHash = s.fullPathHash;
    info.length = s.length;
    info.loop = s.loop;
    // Not wrapped for a looping state: 3 seconds into a state of length 2 gives 1.5.
    info.normalizedTime = static_cast<float>(_time / s.length);
    return info;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // Layer -1 is accepted here as well as 0, though GetCurrentAnimatorStateInfo throws for it.
    if (layer != 0 && layer != -1)
        throw std::out_of_range(fmt::format("animator \"{}\" has no layer {} (only layer 0)", Name(), layer));
    const int state = _controller ? _controller->FindState(stateName) : -1;
    if (state < 0) {
        base::Log::Warning(fmt::format("Play on animator \"{}\": no state \"{}\"", Name(), stateName));
        return;
    }
    Enter(state, normalizedTime);
}

// Needs a controller and a valid state index. The counter rises even when the same state is
// entered again, so a restart is noticed too. A normalised time of 0.5 in a state of length 3 sets
// 1.5 seconds.
void Animator::Enter(int state, float normalizedTime) {
    ++_entered;
    _state = state;
    _time =
        static_cast<double>(normalizedTime) * _controller->States()[static_cast<std::size_t>(state)].length;
}

bool Animator::Holds(const AnimatorController::Transition& t) const {
    if (t.from != AnimatorController::Transition::kAnyState && t.from != _state) return false;
    // An any-state transition does not restart its own target, which would otherwise begin anew on
    // each frame its conditions held.
    if (t.from == AnimatorController::Transition::kAnyState && t.to == _state) return false;
    // Compared with the unwrapped time, so a looping state that has passed its exit time stays
    // past it in later passes.
    if (t.exitTime && GetCurrentAnimatorStateInfo(0).normalizedTime < *t.exitTime) return false;
    for (const auto& c : t.conditions) {
        const auto slot = static_cast<std::size_t>(c.parameter);
        switch (c.kind) {
            case Kind::Trigger:
            case Kind::IsTrue:
                if (!_bools[slot]) return false;
                break;
            case Kind::IsFalse:
                if (_bools[slot]) return false;
                break;
            case Kind::Greater:
                // Written as a negated comparison so that a NaN parameter fails both this and the
                // Less test.
                if (!(_floats[slot] > c.threshold)) return false;
                break;
            case Kind::Less:
                if (!(_floats[slot] < c.threshold)) return false;
                break;
        }
    }
    return true;
}

void Animator::Update() {
    if (!_controller || _state < 0) return;
    for (const auto& t : _controller->Transitions()) {
        if (!Holds(t)) continue;
        // Only the triggers of the transition taken are used up. The loop then ends, so at most
        // one transition is taken per update.
        for (const auto& c : t.conditions)
            if (c.kind == Kind::Trigger) _bools[static_cast<std::size_t>(c.parameter)] = false;
        Enter(t.to, 0);
        break;
    }
    // Runs after the switch, so a state just entered already receives this frame's time.
    Advance(Time::Current().deltaTime());
}

void Animator::Advance(double seconds) {
    const auto& s = _controller->States()[static_cast<std::size_t>(_state)];
    double speed = static_cast<double>(_speed) * s.speed;
    if (s.speedParameter >= 0) speed *= _floats[static_cast<std::size_t>(s.speedParameter)];
    const double step = seconds * speed;
    // Catches zero, negative and NaN steps. Running backwards stops at the start of the state and
    // fires no events; a step that is not finite leaves the time as it was.
    if (!(step > 0)) {
        _time = std::max(0.0, _time + (std::isfinite(step) ? step : 0.0));
        return;
    }
    const double from = _time / s.length;
    // Stored before any event fires, so a time set by a receiver through Play is not overwritten.
    _time += step;
    const double to = _time / s.length;
    if (s.events.empty()) return;
    // Every event whose time lies in [from, to): once per pass for a looping state.
    const std::uint64_t entered = _entered;
    const auto events = s.events;  // a receiver may replace the controller
    const double firstPass = std::floor(from);
    const double lastPass = s.loop ? std::floor(to) : 0;
    // With length 2, going from 1.8 to 5.2 seconds is 0.9 to 2.6 passes: a looping state's event
    // at 0.5 is tried at 0.5, 1.5 and 2.5, and fires for the last two. A state that does not loop
    // has pass 0 only.
    for (double pass = s.loop ? firstPass : 0; pass <= lastPass; ++pass) {
        for (const auto& e : events) {
            const double at = pass + e.time;
            if (at >= from && at < to) Fire(e);
            if (_entered != entered) return;  // an event switched states: the rest is not reached
        }
    }
}

// The first enabled receiver that returns true ends the search. One that throws a std::exception
// ends it too: the error is logged and later receivers are not asked, but playback goes on.
void Animator::Fire(const AnimationEvent& event) {
    for (auto* c : GameObject().Components()) {
        auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c);
        if (!receiver || !c->Enabled()) continue;
        try {
            if (receiver->OnAnimationEvent(event)) return;
        } catch (const std::exception& e) {
            base::Log::Error(
                fmt::format("AnimationEvent {} on \"{}\" failed: {}", event.functionName, Name(), e.what()));
            return;
        }
    }
    base::Log::Error(fmt::format("AnimationEvent {} on \"{}\" has no receiver", event.functionName, Name()));
}

std::string Animator::DebugState() const {
    if (!_controller || _state < 0) return "animator=none";
    return fmt::format("state=\"{}\" time={:.2f}",
                       _controller->States()[static_cast<std::size_t>(_state)].name,
                       GetCurrentAnimatorStateInfo(0).normalizedTime);
}

}  // namespace engine
