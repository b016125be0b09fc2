#pragma once

#include <stdexcept>

namespace app {

// A command that cannot run: the session stops with this message and its line number.
class SessionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
