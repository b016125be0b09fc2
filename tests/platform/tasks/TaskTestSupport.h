#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tasks/Task.h"

namespace tasks_test {

inline long FrameNow() {
    return engine::Engine::Current().GetTime().frameCount();
}

// Counts its live copies: a frame holding one that is freed brings the count back down.
class Witness {
public:
    explicit Witness(std::shared_ptr<int> live) : _live(std::move(live)) { ++*_live; }
    Witness(const Witness& other) : _live(other._live) { ++*_live; }
    Witness& operator=(const Witness&) = delete;
    ~Witness() { --*_live; }

private:
    std::shared_ptr<int> _live;
};

// What happened, each entry tagged with the frame it happened in ("3:update").
class Journal {
public:
    void Add(const std::string& what) { _entries.push_back(std::to_string(FrameNow()) + ":" + what); }
    const std::vector<std::string>& Entries() const { return _entries; }
    // The entries right before and after the first one equal to `entry` ("" at either end or when
    // there is no such entry).
    std::pair<std::string, std::string> Around(const std::string& entry) const {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i] != entry) continue;
            return {i > 0 ? _entries[i - 1] : "", i + 1 < _entries.size() ? _entries[i + 1] : ""};
        }
        return {"", ""};
    }

private:
    std::vector<std::string> _entries;
};

// Adds a journal entry named after each phase, every frame.
inline void MarkPhases(engine::Engine& e, Journal& journal) {
    const std::vector<std::pair<engine::Phase, std::string>> phases{
        {engine::Phase::Input, "input"},     {engine::Phase::Update, "update"},
        {engine::Phase::Timers, "timers"},   {engine::Phase::Tweens, "tweens"},
        {engine::Phase::LateUpdate, "late"}, {engine::Phase::Render, "render"},
        {engine::Phase::EndOfFrame, "end"},  {engine::Phase::Destroy, "destroy"}};
    for (const auto& [phase, name] : phases)
        e.AddFrameCallback(phase, [&journal, name = name] { journal.Add(name); });
}

// Steps frames until the task has finished (at most `maxFrames`), waiting for worker results
// between frames, as a host does.
template <typename T>
bool StepUntilDone(engine::Engine& e, tasks::Task<T>& task, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !task.IsDone(); ++i) {
        e.WaitForWorkers(50);
        e.Step();
    }
    return task.IsDone();
}

}  // namespace tasks_test
