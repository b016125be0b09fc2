#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace ui {

class Toggle;

// Radio behaviour for the toggles that join it: at most one is on.
class ToggleGroup : public engine::Component {
public:
    explicit ToggleGroup(engine::SceneObject& owner) : Component(owner) {}

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    // The live members in joining order.
    std::vector<Toggle*> Toggles() const;
    // The member that is on, or nullptr.
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    // Turns every member off, silently.
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    // Turns the members other than `on` off.
    void NotifyToggleOn(const Toggle& on, bool notify);

    bool _allowSwitchOff = false;
    std::vector<engine::Ref<Toggle>> _toggles;
};

}  // namespace ui
