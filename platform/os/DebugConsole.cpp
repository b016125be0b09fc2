#include "os/DebugConsole.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

namespace os {

DebugLogManager::DebugLogManager(engine::SceneObject& owner)
    : Component(owner), _sink(base::Log::AddSink([this](base::LogType type, const std::string& line) {
          if (type == base::LogType::Trace) return;
          std::lock_guard lock(_mutex);
          _lines.push_back(base::Log::Decorate(type, line));
          if (_lines.size() > MaxLines) _lines.pop_front();
      })) {}

DebugLogManager::~DebugLogManager() {
    base::Log::RemoveSink(_sink);
}

std::deque<std::string> DebugLogManager::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::string DebugLogManager::DebugState() const {
    std::lock_guard lock(_mutex);
    return fmt::format("console lines={}", _lines.size());
}

engine::Prefab DebugLogManager::Template() {
    return engine::Prefab(TemplateName, [](engine::SceneObject& root) {
        root.AddComponent<DebugLogManager>();
        auto& canvas = root.CreateChild("Canvas");
        canvas.AddComponent<ui::Canvas>(1000);
        canvas.CreateChild("Log").AddComponent<ui::Text>();
    });
}

}  // namespace os
