#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/Component.h"
#include "engine/Prefab.h"

namespace os {

// The in-game debug console: keeps the last lines of the engine log and shows them on its own
// canvas (a child object named "Canvas") while that canvas is enabled.
class DebugLogManager : public engine::Component {
public:
    static constexpr const char* TemplateName = "IngameDebugConsole";
    static constexpr std::size_t MaxLines = 200;

    explicit DebugLogManager(engine::SceneObject& owner);
    ~DebugLogManager() override;
    std::deque<std::string> Lines() const;
    std::string DebugState() const override;

    // The console template: a root with this component and its canvas.
    static engine::Prefab Template();

private:
    mutable std::mutex _mutex;  // log lines may come from worker threads
    std::deque<std::string> _lines;
    int _sink;
};

}  // namespace os
