#pragma once

#include <stdexcept>

namespace di {

// Raised when a type cannot be resolved: no binding, an ambiguous one, a dependency cycle, or a
// container that was disposed. The message names the types involved.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace di
