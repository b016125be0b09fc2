#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "rx/Observable.h"
#include "rx/Subject.h"
#include "tasks/Task.h"

namespace tasks::detail {

// The outcome of a task as a stream: a value then completion, or an error. A subscriber that
// comes after the task finished receives the outcome at once.
template <typename T>
class TaskObservation {
public:
    using Value = std::conditional_t<std::is_void_v<T>, rx::Unit, T>;

    rx::Disposable Subscribe(rx::Observer<Value> observer) {
        if (!_done) return _subject.AsObservable().Subscribe(std::move(observer));
        if (_error) {
            observer.Error(_error);
        } else {
            observer.Next(*_value);
            observer.Completed();
        }
        return rx::Disposable::Empty();
    }

    void Finish(Task<T>& task) {
        _done = true;
        if (task.IsFaulted()) {
            _error = task.Error();
            _subject.OnError(_error);
            return;
        }
        if constexpr (std::is_void_v<T>)
            _value.emplace();
        else
            _value.emplace(std::move(task.Result()));
        _subject.OnNext(*_value);
        _subject.OnCompleted();
    }

private:
    rx::Subject<Value> _subject;
    std::optional<Value> _value;
    std::exception_ptr _error;
    bool _done = false;
};

}  // namespace tasks::detail
