#pragma once

#include <exception>
#include <string>

#include "tasks/Task.h"

namespace testing_support {

// The error a finished task ended with ("" when it succeeded).
template <typename T>
std::string ErrorOf(tasks::Task<T>& task) {
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace testing_support
