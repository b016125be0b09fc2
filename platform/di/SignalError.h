#pragma once

#include <stdexcept>

namespace di {

// Raised when a signal is fired, streamed or subscribed to on a bus where neither it nor any
// ancestor declared it. The message names the signal type.
class SignalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace di
