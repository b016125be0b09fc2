/*
 * Puts the seconds into the message: 2.5 gives "the operation timed out after 2.5 s".
 */
#include "tasks/TimeoutError.h"

#include <fmt/format.h>

namespace tasks {

TimeoutError::TimeoutError(double seconds)
    : std::runtime_error(fmt::format("the operation timed out after {} s", seconds)), _seconds(seconds) {}

}  // namespace tasks
