#pragma once

#include <stdexcept>

namespace tasks {

// Raised by Timeout when the time runs out before the work finishes.
class TimeoutError : public std::runtime_error {
public:
    explicit TimeoutError(double seconds);
    double Seconds() const { return _seconds; }

private:
    double _seconds;
};

}  // namespace tasks
