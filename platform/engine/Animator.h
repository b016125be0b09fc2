#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"

namespace engine {

// Where the current state of a layer stands.
struct AnimatorStateInfo {
    std::int32_t shortNameHash = 0;
    std::int32_t fullPathHash = 0;
    // Passes of the state played so far (beyond 1 once a state that does not loop has ended).
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    // Whether the state is the named one (by its short name or its "Base Layer." path).
    bool IsName(std::string_view name) const;
};

// Plays a controller's state graph on the scaled clock, once a frame in the update phase while
// it is enabled: first the first transition whose conditions hold is taken (a trigger that a
// transition takes is used up; one that no transition takes stays set until it is), then the
// state's time runs on by the frame's time, times the animator's, the state's and the state's
// speed parameter's speeds, and the events passed on the way are handed to the receivers on the
// animator's object. Each time it is enabled it starts again from the default state with the
// default parameters and no triggers set. Parameters are reached by name or by AnimatorHash.
class Animator : public Component {
public:
    explicit Animator(SceneObject& owner, std::shared_ptr<const AnimatorController> controller = nullptr);

    static std::int32_t StringToHash(std::string_view name) { return AnimatorHash(name); }

    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Starts the new controller from its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(std::int32_t hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(std::int32_t hash);
    bool IsTriggerSet(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(std::int32_t hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(std::int32_t hash) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(std::int32_t hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(std::int32_t hash) const;

    int LayerCount() const { return 1; }
    // The state of `layer` (only layer 0 exists); empty without a controller.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Switches at once to the named state at `normalizedTime`; a name no state has is a warning.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void OnEnable() override { Rebind(); }
    void Update() override;
    std::string DebugState() const override;

private:
    // Parameter slot of `hash` of the given kind, or -1 (with a warning naming the hash).
    int Slot(std::int32_t hash, AnimatorController::ParameterType type, const char* operation) const;
    void Rebind();
    bool Holds(const AnimatorController::Transition& t) const;
    void Enter(int state, float normalizedTime);
    void Advance(double seconds);
    void Fire(const AnimationEvent& event);

    std::shared_ptr<const AnimatorController> _controller;
    int _state = -1;
    double _time = 0;            // seconds into the current state
    std::uint64_t _entered = 0;  // counts state entries (an event may switch states)
    std::vector<float> _floats;
    std::vector<bool> _bools;  // bools and triggers, by parameter slot
    float _speed = 1;
};

}  // namespace engine
