#pragma once

#include <functional>
#include <memory>

#include "engine/EngineTypes.h"

namespace tasks::detail {

struct EngineLink;

// A call scheduled on the current engine's timers, taken back when this ends (unless the engine
// has gone by then).
class ScheduledCall {
public:
    ScheduledCall(double seconds, engine::TimeKind clock, std::function<void()> fn);
    ~ScheduledCall();
    ScheduledCall(const ScheduledCall&) = delete;
    ScheduledCall& operator=(const ScheduledCall&) = delete;

private:
    std::shared_ptr<EngineLink> _link;
    engine::CallbackId _id;
};

}  // namespace tasks::detail
