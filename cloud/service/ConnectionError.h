#pragma once

#include <stdexcept>
#include <string>

namespace vexo::project::service {

// A request that failed in transport (no connection, refused, dropped): the network's fault,
// not the server's answer. Its text is the transport's.
class ConnectionError : public std::runtime_error {
public:
    explicit ConnectionError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace vexo::project::service
