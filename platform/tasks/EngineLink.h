#pragma once

#include <coroutine>
#include <unordered_map>

namespace engine {
class Engine;
}

namespace tasks::detail {

// What task frames and engine callbacks keep of the engine that runs them: the engine while it
// lives (null once it is gone), and the fire-and-forget frames it owns.
struct EngineLink {
    engine::Engine* engine = nullptr;
    std::unordered_map<void*, std::coroutine_handle<>> detached;

    bool Alive() const { return engine != nullptr; }
    void Adopt(std::coroutine_handle<> frame) { detached.emplace(frame.address(), frame); }
    void Release(std::coroutine_handle<> frame) { detached.erase(frame.address()); }
};

}  // namespace tasks::detail
