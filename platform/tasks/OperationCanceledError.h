#pragma once

#include <stdexcept>

namespace tasks {

// Raised by a wait whose cancellation token was cancelled. A fire-and-forget task that ends with
// it is not reported as an error.
class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("the operation was cancelled") {}
};

}  // namespace tasks
