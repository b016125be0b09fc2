/*
 * Schedules a call on construction and cancels it on destruction.
 */
#include "tasks/ScheduledCall.h"

#include "engine/Engine.h"
#include "tasks/EngineLink.h"
#include "tasks/TaskRuntime.h"

namespace tasks::detail {

// _link is declared before _id, so it is ready when _id's initialiser uses it.
ScheduledCall::ScheduledCall(double seconds, engine::TimeKind clock, std::function<void()> fn)
    : _link(TaskRuntime::Current().Link()),
      _id(_link->engine->ScheduleAfter(seconds, clock, std::move(fn))) {}

ScheduledCall::~ScheduledCall() {
    if (_link->Alive()) _link->engine->CancelScheduled(_id);
}

}  // namespace tasks::detail
