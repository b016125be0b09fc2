#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vexo::common {

// The stepper's editor-bindable event: listeners bound in the editor (or added from code) are
// called in the order they were added with the new value.
class StepperValueChangedEvent {
public:
    void AddListener(std::function<void(int)> listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    void Invoke(int value) const {
        // A copy, so that a listener may add listeners for later calls.
        const auto listeners = _listeners;
        for (const auto& listener : listeners) listener(value);
    }

private:
    std::vector<std::function<void(int)>> _listeners;
};

}  // namespace vexo::common
