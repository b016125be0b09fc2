#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "rx/Observable.h"
#include "tasks/FirstValueWait.h"
#include "tasks/SettleAwaiter.h"
#include "tasks/Task.h"
#include "tasks/TaskObservation.h"

namespace tasks {

// A task finishing with the first value of `source` (see FirstValueWait): a Unit stream also
// finishes with its completion, any other fails when it completes without a value. Subscribes
// when the task starts.
template <typename T>
Task<T> ToTask(rx::Observable<T> source) {
    detail::FirstValueWait<T> wait(std::move(source));
    T value = co_await wait;
    co_return value;
}

namespace detail {

template <typename T>
Task<void> RelayToObservation(Task<T> task, std::shared_ptr<TaskObservation<T>> observation) {
    SettleAwaiter<T> settled(task);
    co_await settled;
    observation->Finish(task);
}

}  // namespace detail

// A stream of the task's outcome: its value (Unit for Task<void>) then completion, or its error.
// The task starts now and runs on by itself, owned by the engine; subscribers after it finished
// receive the outcome at once. An error no subscriber handles is written to the engine log.
template <typename T>
rx::Observable<typename detail::TaskObservation<T>::Value> ToObservable(Task<T> task) {
    using Value = typename detail::TaskObservation<T>::Value;
    auto observation = std::make_shared<detail::TaskObservation<T>>();
    auto relay = detail::RelayToObservation(std::move(task), observation);
    relay.Forget();
    return rx::Observable<Value>(
        [observation](rx::Observer<Value> observer) { return observation->Subscribe(std::move(observer)); });
}

}  // namespace tasks
