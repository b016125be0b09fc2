#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "tasks/PromiseBase.h"

namespace tasks {

template <typename T>
class Task;

namespace detail {

// The promise of a Task<T>: keeps the value it returned.
template <typename T>
class TaskPromise : public PromiseBase {
    static_assert(!std::is_reference_v<T>, "a task returns values, not references");

public:
    Task<T> get_return_object() noexcept;
    void return_value(T value) { _value.emplace(std::move(value)); }
    // The returned value, or the error rethrown.
    T& Value() {
        if (Error()) std::rethrow_exception(Error());
        return *_value;
    }

private:
    std::optional<T> _value;
};

template <>
class TaskPromise<void> : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void Value() const {
        if (Error()) std::rethrow_exception(Error());
    }
};

}  // namespace detail
}  // namespace tasks
